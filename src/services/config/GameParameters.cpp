/*
 * Turns one remote record into changes of the game's globals, preferences and managers. `tag5`
 * holds a JSON list of named entries, and `tag4` a float that goes with the `ZQMode` entry.
 * Entries are applied in list order, so a later one for the same target wins. A few names are
 * switches that read the entry's status; the others count only when they are on, and are then
 * matched by name to a target.
 */
#include "services/config/GameParameters.h"

#include "board/difficulty/GameDifficultyManager.h"
#include "board/prefill/PrefilledBoardImageDecoder.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "foundation/json/Json.h"
#include "foundation/json/StoredJson.h"
#include "foundation/prefs/PlayerPrefManager.h"
#include "foundation/state/Globals.h"
#include "foundation/util/Utillites.h"
#include "platform/storage/Preferences.h"
#include "services/config/RemoteFeatures.h"

namespace pellora {

namespace {
constexpr float minPixelWeightage = 0.0001f;
constexpr int maxComboLimit = 99;

struct IntegerParameter {
    const char* name;
    int Globals::*target;
};

constexpr auto integerParameters = std::to_array<IntegerParameter>({
    {"Score100KPercentage", &Globals::scoreIncrease100KPercentage},
    {"Score1MPercentage", &Globals::scoreIncrease1MPercentage},
    {"peakPlacementLimit", &Globals::peakPlacementLimit},
    {"gameDiffComboInterval", &Globals::difficultyInterval},
    {"gameDiffStartComb", &Globals::difficultyStartPoint},
    {"MultiColorBlocksCount", &Globals::minMultiColorPieces},
});

constexpr std::array comboLimits{&Globals::comboLimit0K, &Globals::comboLimit100K, &Globals::comboLimit1M};

// Text that cannot be parsed becomes 0 and is still written, so a malformed number overwrites the
// old setting instead of leaving it.
template <class Number>
Number numberOrZero(std::string_view text) {
    return parseNumber<Number>(text).value_or(0);
}

/// A developer's choice of A/B variant holds over the remote one.
bool hasDebugVariant() {
    return platform::prefs().hasKey(Globals::DebugABTest.key);
}

// The list must hold exactly three limits, in the order of `comboLimits`, but each number is
// checked by itself: [5, 0, 120] sets the first limit to 5 and leaves the other two as they were.
void applyComboLimits(std::string_view json) {
    const auto limits = fromJson<std::vector<int>>(json);
    if (!limits || limits->size() != comboLimits.size()) return;
    for (std::size_t i = 0; i < comboLimits.size(); ++i) {
        const int limit = (*limits)[i];
        if (limit >= 1 && limit <= maxComboLimit) globals().*comboLimits[i] = limit;
    }
}

void applyDifficulty(std::string_view json) {
    const auto settings = fromJsonOrThrow<DifficultyConfigData>(json, JsonMatch::Exact);
    if (settings) GameDifficultyManager::Instance().UpdateDifficultySettingsFromData(settings);
}

void applyValue(const std::string& name, const std::string& value) {
    for (const IntegerParameter& parameter : integerParameters) {
        if (name == parameter.name) globals().*parameter.target = numberOrZero<int>(value);
    }
    if (name == "pixelScoreNew") {
        globals().pixelWeightage = numberOrZero<float>(value);
    } else if (name == "GamePlayTheme") {
        PlayerPrefManager::Set(PlayerPrefKeys::SelectedGamePlayTheme, numberOrZero<int>(value));
    } else if (name == "MaxComboLimitByScore") {
        applyComboLimits(value);
    } else if (name == "DiffSettings" && !value.empty()) {
        applyDifficulty(value);
    }
}

// The three switches come before the plain `isOn` case because they must also act when they are
// off. With a debug variant set, the two A/B switches fall through to `applyValue`, which knows
// neither name and so changes nothing.
void applyEntry(const Game_Config& entry, float zqWeightage) {
    const bool isOn = entry.status >= 1;
    if (entry.name == "PrefilledBoard") {
        PrefilledBoardImageDecoder::setPrefillEnabled(isOn && !entry.fcData.isNull());
    } else if (entry.name == "OldColorUnlockLogic" && !hasDebugVariant()) {
        globals().OldColorUnlockLogic = entry.status == Status::YES;
    } else if (entry.name == "ZQMode" && !hasDebugVariant()) {
        globals().ZQMode = entry.status == Status::YES;
        globals().pixelWeightage = zqWeightage;
    } else if (isOn) {
        applyValue(entry.name, entry.fcData);
    }
}
}  // namespace

void applyGameParameters(const FeaturesConfig& record) {
    if (!Utillites::IsJson(record.tag5)) return;
    logInfo("ZT: FC: {}", record.title.str());
    const auto entries = readStored<std::vector<Game_Config>>(record.tag5, "The game parameters");
    if (!entries) return;

    // A `tag4` that is no number, or not above 0.0001, falls back to the weightage in force before
    // the first entry. Both are read ahead of the loop, so an earlier `pixelScoreNew` entry does
    // not alter what `ZQMode` writes.
    const float given = RemoteFeatures::getFloatValueFromString(record.tag4, minPixelWeightage);
    const float zqWeightage = given > minPixelWeightage ? given : globals().pixelWeightage;
    for (const Game_Config& entry : *entries) applyEntry(entry, zqWeightage);
}

}  // namespace pellora

/*
 * Keeps the thresholds in step between the list in memory, its stored JSON and the remote
 * settings. The list starts with built-in values and is replaced by the stored one when an entry
 * is needed for a type that has not been selected. Remote settings are checked first, then written
 * into the list, stored and selected, so that no reload follows. The heights bypass the list: each
 * has its own preference, with a default for when it is not set.
 */
#include "board/difficulty/GameDifficultyManager.h"
#include "engine/core/Log.h"
#include "foundation/json/Json.h"
#include "foundation/json/StoredJson.h"
#include "foundation/prefs/PlayerPrefManager.h"

namespace pellora {
namespace {

using PlayerPrefManager::Get;
using PlayerPrefManager::Set;

constexpr HeightLimits defaultHeights{
    .bonusEase = 0.85f, .bonusEaseTarget = 0.5f, .medium = 0.7f, .hard = 0.6f};
constexpr std::size_t fillThresholdCount = 3;

/// `current` is the type's entry in the list, if it has one.
bool hasEnoughNumbers(const DifficultyConfigData& data, const DifficultySettings* current) {
    // It has a name so that all three choices below are lvalues and the reference binds without
    // copying a list.
    const std::vector<float> none;
    // A list that the remote settings leave out is judged by the one that would stay in force.
    const std::vector<float>& thresholds = data.thresholds ? *data.thresholds
                                           : current       ? current->thresholds
                                                           : none;
    if (isLinear(data.difficultyType) && thresholds.size() < linearThresholdCount) return false;
    // The heights are required for every type, the linear ones included.
    return data.fillThresholds.size() >= fillThresholdCount;
}

// The constructor takes its sample from the Progressive entry, so that one must stay in this list.
std::vector<DifficultySettings> builtInSettings() {
    return {
        {DifficultyType::TimeBased, {180, 360, 540, 720}, {}},
        {DifficultyType::ScoreBased, {25'000, 75'000, 150'000, 300'000}, {}},
        {DifficultyType::Progressive, {180, 540}, {1, 3}},
    };
}

/// The stored list, entry by entry: a field that does not fit keeps the built-in value for the entry's
/// type, and an entry whose type does not fit is dropped. None when the text is not a list.
std::optional<std::vector<DifficultySettings>> readStoredSettings(const std::string& text) {
    constexpr std::string_view what = "DifficultySettings";
    // Only the entries' types are taken from this first reading.
    const auto typed = readStored<std::vector<DifficultySettings>>(text, what);
    if (!typed) return std::nullopt;
    const std::vector<DifficultySettings> builtIn = builtInSettings();
    const JsonValue list = JsonValue::parse(text, true);
    std::vector<DifficultySettings> settings;
    std::vector<JsonRepair> unused;
    const JsonReader reader(JsonMatch::Lenient, &unused);
    for (const JsonValue& item : list.items) {
        // The probe only finds out the type, which decides the values that the real entry starts
        // from.
        DifficultySettings probe;
        try {
            if (item.isNull()) continue;
            reader.read(item, probe);
        } catch (const JsonError&) {
            continue;
        }
        const auto own =
            std::ranges::find(builtIn, probe.difficultyType, &DifficultySettings::difficultyType);
        // A Progressive entry whose secondary thresholds do not fit thus keeps 1 and 3. A type
        // without built-in values starts with empty lists.
        DifficultySettings entry =
            own == builtIn.end() ? DifficultySettings{probe.difficultyType, {}, {}} : *own;
        // The probe has already been read from this item without an error, so this reading stands
        // outside the try.
        reader.read(item, entry);
        settings.push_back(std::move(entry));
    }
    return settings;
}

}  // namespace

GameDifficultyManager::GameDifficultyManager() : Singleton(true), difficultySettingsList(builtInSettings()) {
    // The list is filled in the initialiser, before this line looks into it. The sample is a copy
    // and does not follow later changes to the list.
    const DifficultySettings& sample = *settingsOf(DifficultyType::Progressive);
    editorDifficultyConfigData = {sample.difficultyType,
                                  sample.thresholds,
                                  sample.secondaryThresholds,
                                  {defaultHeights.bonusEase, defaultHeights.medium, defaultHeights.hard},
                                  defaultHeights.bonusEaseTarget};
}

void GameDifficultyManager::UpdateCurrentDifficultyType(DifficultyType type) {
    if (type == type_) return;
    SetDifficultyType(type);
    // Selecting at once keeps `currentDifficultySettings` from loading the stored list over the
    // one in memory.
    UpdateCurrentDifficultySettings();
}

void GameDifficultyManager::SetDifficultyType(DifficultyType type) {
    if (type == type_) return;
    type_ = type;
    // Only the level starts again; the check point and the milestone count are left to
    // `ResetDifficultyLevel`.
    setLevel(DifficultyLevel::Easy);
}

void GameDifficultyManager::UpdateDifficultySettingsFromData(
    const std::optional<DifficultyConfigData>& data) {
    if (!data) return;
    // The check comes before the first change, so refused settings leave the type, the lists and
    // the heights untouched.
    if (!hasEnoughNumbers(*data, settingsOf(data->difficultyType))) {
        logWarning("DiffSettings has too few thresholds and is ignored");
        return;
    }
    // Set directly, because `SetDifficultyType` would put the level back to Easy.
    type_ = data->difficultyType;
    UpdateThreshold(type_, data->thresholds, data->secondaryThresholds);
    UpdateFillThresholds(data->fillThresholds);
    if (data->bonusEaseTarget) setBonusEaseTargetHeightPercentage(*data->bonusEaseTarget);
    // This stores the whole list, with the entries of the other types as they are in memory.
    SaveCurrentDifficultySettings();
    UpdateCurrentDifficultySettings();
}

DifficultySettings* GameDifficultyManager::settingsOf(DifficultyType type) {
    const auto entry = std::ranges::find(difficultySettingsList, type, &DifficultySettings::difficultyType);
    return entry == difficultySettingsList.end() ? nullptr : &*entry;
}

DifficultySettings* GameDifficultyManager::currentDifficultySettings() {
    // An empty selection differs from every type, so the first call loads the stored list unless a
    // type has been selected before it.
    if (selectedType_ != type_) {
        auto stored = readStoredSettings(Get(PlayerPrefKeys::DifficultySettings, std::string()));
        // Replacing the list invalidates pointers that were handed out earlier. If the stored text
        // is not a list, the one in memory stays.
        if (stored) difficultySettingsList = std::move(*stored);
        // Cleared first, because the next line selects only a type that has an entry. Without an
        // entry the selection stays empty, and the next call reads the stored list again.
        selectedType_.reset();
        UpdateCurrentDifficultySettings();
    }
    return settingsOf(type_);
}

void GameDifficultyManager::UpdateCurrentDifficultySettings() {
    if (settingsOf(type_)) selectedType_ = type_;
}

void GameDifficultyManager::UpdateThreshold(DifficultyType type,
                                            const std::optional<std::vector<float>>& thresholds,
                                            const std::optional<std::vector<float>>& secondaryThresholds) {
    DifficultySettings* settings = settingsOf(type);
    if (!settings) return;
    // A list that is given but empty still replaces the old one.
    if (thresholds) settings->thresholds = *thresholds;
    if (secondaryThresholds) settings->secondaryThresholds = *secondaryThresholds;
}

void GameDifficultyManager::SaveCurrentDifficultySettings() const {
    Set(PlayerPrefKeys::DifficultySettings, toJson(difficultySettingsList));
}

// The heights are read anew on each call, so a change counts from the next calculation.
float GameDifficultyManager::BonusEaseThreshold() const {
    return Get(PlayerPrefKeys::DiffBonusEaseThreshold, defaultHeights.bonusEase);
}

float GameDifficultyManager::MediumThreshold() const {
    return Get(PlayerPrefKeys::DiffMediumThreshold, defaultHeights.medium);
}

float GameDifficultyManager::HardThreshold() const {
    return Get(PlayerPrefKeys::DiffHardThreshold, defaultHeights.hard);
}

float GameDifficultyManager::bonusEaseTargetHeightPercentage() const {
    return Get(PlayerPrefKeys::DiffBonuseEaseTarget, defaultHeights.bonusEaseTarget);
}

void GameDifficultyManager::setBonusEaseThreshold(float height) {
    Set(PlayerPrefKeys::DiffBonusEaseThreshold, height);
}

void GameDifficultyManager::setMediumThreshold(float height) {
    Set(PlayerPrefKeys::DiffMediumThreshold, height);
}

void GameDifficultyManager::setHardThreshold(float height) {
    Set(PlayerPrefKeys::DiffHardThreshold, height);
}

void GameDifficultyManager::setBonusEaseTargetHeightPercentage(float height) {
    Set(PlayerPrefKeys::DiffBonuseEaseTarget, height);
}

void GameDifficultyManager::UpdateFillThresholds(const std::vector<float>& heights) {
    // Checked before the first write, so the three heights change together or not at all. Further
    // numbers are ignored.
    if (heights.size() < fillThresholdCount) return;
    setBonusEaseThreshold(heights[0]);
    setMediumThreshold(heights[1]);
    setHardThreshold(heights[2]);
}

void GameDifficultyManager::CreateJsonString() const {
    logInfo("GameDifficultyManager: CreateJsonString: {}", toJson(editorDifficultyConfigData));
}

}  // namespace pellora

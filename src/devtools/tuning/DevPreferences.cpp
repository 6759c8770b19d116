/*
 * Holds the table of tunable values and converts them between text, stored preference and running
 * value. Each record carries a getter and a setter that go through double, so the panel can treat
 * switches, counts, volumes and heights alike. The record's kind decides whether text is parsed,
 * shown and stored as a float or as an int, and a switch takes the int path. The two threshold
 * functions at the end do the same job for comma-separated lists.
 */
#include "devtools/tuning/DevPreferences.h"

#include <fmt/format.h>

#include "board/difficulty/GameDifficultyManager.h"
#include "engine/core/Strings.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/Globals.h"
#include "platform/storage/Preferences.h"

namespace pellora {

namespace {
using Kind = LiveValue::Kind;
using ClipType = SoundManager::ClipType;
using Manager = GameDifficultyManager;

// Both pitch limits lie inside the 0.05 to 4 to which the audio engine clamps a source's pitch.
constexpr float minPitch = 0.1f;
constexpr float maxPitch = 3;

// Captures the member pointer, not an address, so globals() is looked up afresh at every read and
// write. A field that is neither bool nor int is treated as Float. The setter casts back to the
// field's type: for an int, 2.9 becomes 2, and for a bool, anything but 0 becomes true.
template <class T>
LiveValue global(T Globals::*field) {
    const Kind kind = std::is_same_v<T, bool>  ? Kind::Switch
                      : std::is_same_v<T, int> ? Kind::Int
                                               : Kind::Float;
    return {kind, [field] { return static_cast<double>(globals().*field); },
            [field](double value) { globals().*field = static_cast<T>(value); }};
}

// The manager is reached when the getter or setter runs, not when the table is built, so
// SoundManager::instance has to be set by the first read or write.
LiveValue volume(ClipType clip) {
    return {Kind::Float, [clip] { return SoundManager::instance->GetVolume(clip); },
            [clip](double value) { SoundManager::instance->SetVolume(clip, static_cast<float>(value)); }};
}

LiveValue pitch(ClipType clip) {
    return {Kind::Float, [clip] { return SoundManager::instance->GetPitch(clip); },
            [clip](double value) { SoundManager::instance->SetPitch(clip, static_cast<float>(value)); }};
}

// Takes a getter and setter pair of the difficulty manager as member pointers, because these
// values are reached through methods and not through a field of Globals.
LiveValue height(float (Manager::*get)() const, void (Manager::*set)(float)) {
    return {Kind::Float, [get] { return (Manager::Instance().*get)(); },
            [set](double value) { (Manager::Instance().*set)(static_cast<float>(value)); }};
}
}  // namespace

std::vector<DevPreference> devPreferences() {
    using enum TuningGroup;
    using G = Globals;
    // Each entry follows the field order of DevPreference: key, control, group, caption, live
    // value, min, max. An entry without the last two numbers keeps the default range of 0 to 1,
    // which suits the switches, the volumes and the two revive percentages, so those are fractions
    // and not 0 to 100. Moving an entry also changes its place within its section and the order in
    // which values are applied.
    return {
        // Any larger, and the longest piece would not fit under the game-over line.
        {"ShapeExtendFactor", "shapeExtendFactor", Sand, "Grains per piece cell",
         global(&G::matrixExpandFactor), 1, 14},
        {nullptr, "baseScorePerPixel", Scoring, "Points per grain", global(&G::pixelWeightage), 0, 10},
        {"DifficultyStart", "difficutlyStart", Dealing, "Harder from combo", global(&G::difficultyStartPoint),
         0, 1000},
        {"DifficultyInterval", "difficultyInterval", Bombs, "Combos between bombs",
         global(&G::difficultyInterval), 0, 1000},
        {"IsBomb", "isBombToggle", Bombs, "Random bombs", global(&G::isRandomBombActive)},
        {"IsMulticolor", "isMuticolorToggle", Dealing, "Striped pieces", global(&G::isMultiColorActive)},
        {"BombImpact", "bombImpact", Bombs, "Blast width, grains", global(&G::bombEffectSquareTiles), 1, 200},
        {"MulticolorCount", "multiColorCount", Dealing, "Stripes per piece", global(&G::multiColorCount), 1,
         8},
        {"HackerPeak", "hackerPeakLimit", Dealing, "Drops that make a pattern",
         global(&G::peakPlacementLimit), 0, 1000},
        {"MinMultiPieces", "minMultiPieces", Dealing, "Striped pieces per tray",
         global(&G::minMultiColorPieces), 0, 3},
        {"AllowedSameColor", "allowedSameColor", Dealing, "Same colour per tray",
         global(&G::allowSameColorCount), 1, 3},
        {"InputFactor", "inputFactor", Dragging, "Drag speed", global(&G::inputFactor), 0.5f, 5},
        {"InputStartingJump", "inputStartingJump", Dragging, "Lift at pick-up", global(&G::startingInputJump),
         0, 0.5f},
        {"SlotFillArea", "slotFillArea", Dragging, "Share of the slot filled", global(&G::slotFillArea), 0.1f,
         1},
        {"ScoreInc100K", "scoreInc100K", Scoring, "Bonus % from 100k",
         global(&G::scoreIncrease100KPercentage), 0, 1000},
        {"ScoreInc1M", "scoreInc1M", Scoring, "Bonus % from 1M", global(&G::scoreIncrease1MPercentage), 0,
         1000},
        {"ComboLimit0k", "comboLimit0k", Scoring, "Combo cap to 100k", global(&G::comboLimit0K), 1, 1000},
        {"ComboLimit100k", "comboLimit100k", Scoring, "Combo cap to 1M", global(&G::comboLimit100K), 1, 1000},
        {"ComboLimit1M", "comboLimit1M", Scoring, "Combo cap above 1M", global(&G::comboLimit1M), 1, 1000},
        {"SandSpeed", "sandSpeed", Sand, "Sand speed", global(&G::sandSpeed), 1, 100},
        {"PickVol", "pickVol", Sound, "Pick volume", volume(ClipType::BlockPick)},
        {"PickPitch", "pickPitch", Sound, "Pick pitch", pitch(ClipType::BlockPick), minPitch, maxPitch},
        {"SandThudVol", "sandThudVol", Sound, "Thud volume", volume(ClipType::SandThud)},
        {"SandThudPitch", "sandThudPitch", Sound, "Thud pitch", pitch(ClipType::SandThud), minPitch,
         maxPitch},
        {"MatchVol", "matchVol", Sound, "Match volume", volume(ClipType::Match)},
        {"MatchPitch", "matchPitch", Sound, "Match pitch", pitch(ClipType::Match), minPitch, maxPitch},
        {"ComboVol", "comboVol", Sound, "Combo volume", volume(ClipType::combo)},
        {"ComboPitch", "comboPitch", Sound, "Combo pitch", pitch(ClipType::combo), minPitch, maxPitch},
        {"DestorySpeed", "destroySpeed", Sand, "Fade of a clear, s", global(&G::destroySpeed), 0, 5},
        {"FallDelay", "fallDelay", Sand, "Rest after a clear, s", global(&G::fallDelay), 0, 5},
        {"ReviveLogic", "reviveLogicText", Revive, "Strategy (0 wipes all)", global(&G::ReviveLogic), 0, 9},
        {"ReviveFillPercentage", "reviveFillPercentage", Revive, "Target fill",
         global(&G::ReviveTargetFillPercentage)},
        {"ReviveHeightPercentage", "reviveHeightPercentage", Revive, "Target height",
         global(&G::ReviveTargetHightPercentage)},
        {"BonusEaseThreshold", "bonusEaseThreshold", Difficulty, "Ease above height",
         height(&Manager::BonusEaseThreshold, &Manager::setBonusEaseThreshold), 0, 2},
        {"MediumThreshold", "mediumThreshold", Difficulty, "Medium above height",
         height(&Manager::MediumThreshold, &Manager::setMediumThreshold), 0, 2},
        {"HardThreshold", "hardThreshold", Difficulty, "Hard above height",
         height(&Manager::HardThreshold, &Manager::setHardThreshold), 0, 2},
        {"BonusEaseTargetHeightPercentage", "bonusEaseTargetHeightPercentage", Difficulty,
         "Ease down to height",
         height(&Manager::bonusEaseTargetHeightPercentage, &Manager::setBonusEaseTargetHeightPercentage), 0,
         2},
    };
}

std::string DevPreference::shownText() const {
    if (live.kind == Kind::Float) {
        // The live value serves as the fallback for a key with nothing stored. It is narrowed to
        // float before printing because a double would show the rounding: 0.1f prints as 0.1, but
        // the same value as a double prints as 0.10000000149011612.
        const auto value = static_cast<float>(live.get());
        return fmt::to_string(key ? platform::prefs().getFloat(key, value) : value);
    }
    // Going through int makes a switch show as 1 or 0 instead of true or false.
    const auto value = static_cast<int>(live.get());
    return fmt::to_string(key ? platform::prefs().getInt(key, value) : value);
}

std::optional<double> DevPreference::parse(std::string_view text) const {
    // Float text is parsed as float and then widened, just as min, max and the live value are. A
    // pitch of 0.1 therefore equals its lower limit; parsed as a double, it would fall slightly
    // below 0.1f and be refused. Text that does not parse stays empty through the conversion.
    const std::optional<double> value = live.kind == Kind::Float
                                            ? std::optional<double>(parseNumber<float>(text))
                                            : std::optional<double>(parseNumber<int>(text));
    if (!value) return std::nullopt;
    // The remote config may have set a value out of range, and that must not hold the panel open.
    return (*value >= min && *value <= max) || *value == live.get() ? value : std::nullopt;
}

// Names the range alone, although parse also lets an unchanged live value through. A switch is
// described as a whole number.
std::string DevPreference::requirement() const {
    return fmt::format("{}: enter a {} from {} to {}", caption,
                       live.kind == Kind::Float ? "number" : "whole number", min, max);
}

// Writes the preference but leaves the running value alone; that takes a separate call to
// live.set. The branches match those in shownText, so a key is read back with the type it was
// written with. The int cast drops any fraction, so the value should come from parse.
void DevPreference::store(double value) const {
    if (!key) return;
    if (live.kind == Kind::Float) {
        platform::prefs().setFloat(key, static_cast<float>(value));
    } else {
        platform::prefs().setInt(key, static_cast<int>(value));
    }
}

// Keeps the numbers in the order typed and does not sort them. Skipped pieces leave no gap:
// "10,x,20.5" gives two thresholds, 10 and 20.5, so later ones move up a place.
std::vector<float> parseThresholds(std::string_view text) {
    std::vector<float> thresholds;
    for (const std::string& piece : split(text, ',')) {
        if (const auto number = parseNumber<float>(piece)) thresholds.push_back(*number);
    }
    return thresholds;
}

// Writes the form that parseThresholds reads, without spaces: 0.5 and 2.5 become "0.5,2.5". An
// empty list gives an empty text.
std::string thresholdsText(const std::vector<float>& thresholds) {
    return fmt::format("{}", fmt::join(thresholds, ","));
}

}  // namespace pellora

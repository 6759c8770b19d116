// Which clip and which haptic each of the game's moments gets.
#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/Globals.h"

namespace pellora {

namespace {

/// For clicks and for handling pieces.
constexpr float handlingVolume = 0.75f;
// From this count on, a clear gets the combo haptic.
constexpr int firstComboCount = 2;

// The pitch to add to the table's. A single clear adds nothing, a count of 2 adds 0.10 and a count
// of 10 adds 0.50. From 30 on the rise stays at 1.5, which with a table pitch of 1 makes 2.5 the
// highest pitch.
float comboPitchRise(int comboCount) {
    constexpr int highestCount = 30;
    constexpr float risePerCount = 0.05f;
    return comboCount == 1 ? 0 : static_cast<float>(std::min(comboCount, highestCount)) * risePerCount;
}

}  // namespace

void SoundManager::PlayButtonClickSound() {
    PlaySound(soundClips().buttonClickSound, handlingVolume);
    HapticVibration(HapticPlacement::ButtonClick);
}

// The sound and the haptic test their own switches, so with sounds off and vibration on the player
// still feels the pick.
void SoundManager::PlayBlockPickSound() {
    const AudioClipProperties entry = propertiesOf(ClipType::BlockPick, handlingVolume);
    PlaySound(soundClips().blockPickSound, entry.volume, entry.pitch);
    HapticVibration(HapticPlacement::PickBlock);
}

void SoundManager::PlayBlockReturnSound() {
    PlaySound(soundClips().blockReturnSound, handlingVolume);
}

// `volume` is only the fallback for a table without a SandThud entry.
void SoundManager::PlaySandThudSound(float volume) {
    const AudioClipProperties entry = propertiesOf(ClipType::SandThud, volume);
    PlaySound(soundClips().sandThudSound, entry.volume, entry.pitch);
}

void SoundManager::PlayBombSound(float volume) {
    PlaySound(soundClips().bombSound, volume);
    HapticVibration(HapticPlacement::ButtonClick);
}

// The new sound survives the stop because its source already holds the ad break clip. The stop
// runs even when sounds are switched off and nothing new was started.
void SoundManager::PlayAdbreakSound(float volume) {
    PlaySound(soundClips().adbreakSound, volume);
    StopSoundExceptAdbreak();
}

// With the default table, a count of 3 plays at volume 0.8 and pitch 1 + 3 * 0.05 = 1.15, along
// with the combo haptic.
void SoundManager::PlayMatchSound(int comboCount, float volume) {
    const AudioClipProperties entry = propertiesOf(ClipType::Match, volume);
    PlaySound(soundClips().matchSound, entry.volume, entry.pitch + comboPitchRise(comboCount));
    clearHaptic(comboCount);
}

// The count is itself the index, so 0 plays the first clip and 1 the second. Counts past the end
// repeat the last clip: with 8 clips, a count of 12 plays number 7. The list must not be empty, or
// the upper bound of the clamp would be -1, below its lower bound.
void SoundManager::PlayNewMatchSound(int comboCount) {
    const std::vector<AudioClipData>& clips = soundClips().newMatchClips;
    playComboClip(clips[std::clamp(comboCount, 0, static_cast<int>(clips.size()) - 1)]);
    clearHaptic(comboCount);
}

// An index outside the list is dropped, not clamped as in `PlayNewMatchSound`. The signed
// `std::ssize` keeps the comparison with an `int` free of sign conversion.
void SoundManager::PlayAppriciationSound(int index) {
    const std::vector<AudioClipData>& clips = soundClips().comboClips;
    if (index >= 0 && index < std::ssize(clips)) playComboClip(clips[index]);
}

void SoundManager::playComboClip(const AudioClipData& data) {
    // The clip's own volume wins over the table's; only the table's pitch applies.
    PlaySound(data.clip, data.volume, GetPitch(ClipType::combo));
}

void SoundManager::PlayGameOverSound(float volume) {
    PlaySound(soundClips().gameOverSound, volume);
}

void SoundManager::PlayBlockPlacedSound(float volume) {
    PlaySound(soundClips().blockPlacedSound, volume);
}

void SoundManager::PlayConfettiSound(float volume) {
    PlaySound(soundClips().confettiSound, volume);
}

void SoundManager::PlayGameEndSound(float volume) {
    PlaySound(soundClips().gameEndSound, volume);
}

void SoundManager::PlayGemSpendSound(float volume) {
    PlaySound(soundClips().gemSpendSound, volume);
}

void SoundManager::PlayReviveSound(float volume) {
    PlaySound(soundClips().reviveSound, volume);
}

// Milestones share the unlock clip.
void SoundManager::PlayMilestoneSound(float volume) {
    PlaySound(soundClips().unlockSound, volume);
}

void SoundManager::PlayWandSound(float volume) {
    PlaySound(soundClips().wandSound, volume);
}

void SoundManager::PlayPopSound(float volume) {
    PlaySound(soundClips().popSound, volume);
}

void SoundManager::PlayMatallicSound(float volume) {
    PlaySound(soundClips().matallicSound, volume);
}

void SoundManager::PlayOutOfMoveSound(float volume) {
    PlaySound(soundClips().outOfMoveSound, volume);
}

void SoundManager::PlayGameSound(float volume) {
    PlaySound(soundClips().playGameSound, volume);
}

// Counts of 0 and 1 feel like a plain match, 2 and above like a combo.
void SoundManager::clearHaptic(int comboCount) {
    HapticVibration(comboCount < firstComboCount ? HapticPlacement::Match : HapticPlacement::ComboMatch);
}

void SoundManager::HapticVibration(HapticPlacement type) {
    if (!globals().gameSettings.vibrate) return;
    // There may be no haptics manager, in which case the call does nothing.
    if (HapticFeedbackManager* haptics = HapticFeedbackManager::Instance()) haptics->PlayHaptic(type);
}

// Only the intensity grows with the level; frequency and length are fixed. Level 4 gives 0.3 + 4 *
// 0.05 = 0.5, and from level 14 on the cap of 1 holds.
void SoundManager::HapticForCombo(int level) {
    constexpr float baseIntensity = 0.3f;
    constexpr float intensityPerLevel = 0.05f;
    constexpr float frequency = 0.25f;
    constexpr float seconds = 0.04f;
    if (!globals().gameSettings.vibrate) return;
    const float intensity = std::min(baseIntensity + intensityPerLevel * static_cast<float>(level), 1.0f);
    logInfo("ZT: SoundManager: HapticForCombo called :: level: {}, newIntensity: {}", level, intensity);
    HapticFeedbackManager::PlayConstant(intensity, frequency, seconds);
}

}  // namespace pellora

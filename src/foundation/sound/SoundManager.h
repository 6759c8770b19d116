#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "foundation/haptics/HapticFeedbackManager.h"
#include "foundation/sound/SoundClips.h"

namespace pellora {

/// Plays the game's effects, music and haptics, each only while the player's switch for it is on.
/// It outlives its scene, and must be created after the event bus. Volumes run from 0 to 1.
class SoundManager : public Component {
public:
    enum class ClipType { BlockPick, SandThud, Match, combo };

    struct AudioClipProperties {
        ClipType clipType = ClipType::BlockPick;
        float volume = 1;
        float pitch = 1;
    };

    static inline Handle<SoundManager> instance;

    /// The developer controls edit it through the setters below; nothing is saved.
    std::vector<AudioClipProperties> audioClipPropertiesList{
        {ClipType::BlockPick, 0.75f, 1},
        {ClipType::SandThud, 0.9f, 1},
        {ClipType::Match, 0.8f, 1},
        {ClipType::combo, 1, 1},  // Of this entry only the pitch is heard: each clip has its own volume.
    };

    // Effects with a haptic.

    void PlayButtonClickSound();
    void PlayBlockPickSound();
    void PlayBombSound(float volume = 1);
    /// A colour region clears; the sound climbs with the combo.
    void PlayNewMatchSound(int comboCount);
    /// One clip, pitched up with the combo. The table's volume, if there is one, wins over `volume`.
    void PlayMatchSound(int comboCount, float volume = 1);

    // Effects without one.

    void PlayGameOverSound(float volume = 1);
    /// Cuts the other effects short.
    void PlayAdbreakSound(float volume = 1);
    void PlayBlockPlacedSound(float volume = 1);
    void PlayBlockReturnSound();
    void PlayConfettiSound(float volume = 1);
    void PlayGameEndSound(float volume = 1);
    void PlayGemSpendSound(float volume = 1);
    /// The table's volume, if there is one, wins over `volume`.
    void PlaySandThudSound(float volume = 1);
    void PlayReviveSound(float volume = 1);
    void PlayMilestoneSound(float volume = 1);
    void PlayWandSound(float volume = 1);
    void PlayPopSound(float volume = 1);
    void PlayMatallicSound(float volume = 1);
    void PlayOutOfMoveSound(float volume = 1);
    void PlayGameSound(float volume = 1);
    /// For the praise word `index`; silent outside 0 to 9.
    void PlayAppriciationSound(int index);
    void PlaySound(const Clip& clip, float volume = 1, float pitch = 1);
    void StopSoundExceptAdbreak();

    // Music.

    /// Makes the music follow its switch. A playing track is not restarted.
    void PlayMusic();
    void StopMusic();
    void PauseMusic();
    /// Stops the music once it has reached that volume.
    void FadeOutBGMusic(float fadeOutVolumeVal);
    void FadeInBGMusic();

    // The tick of the continue offer.

    void PlayCountDownSound(float volume = 1);
    void pauseCountDownTimer();
    void resumeCountDownTimer();
    void stopCountDownTimer();

    // Haptics.

    void HapticVibration(HapticPlacement type);
    /// A short buzz that grows with `level`.
    void HapticForCombo(int level);

    // The table. A type without an entry reads as 1 and cannot be set.

    float GetVolume(ClipType type) const;
    float GetPitch(ClipType type) const;
    void SetVolume(ClipType type, float volume);
    void SetPitch(ClipType type, float pitch);
    void SetVolumeNPitchIfDataExist(ClipType type, AudioSource& source) const;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFocus(bool focused) override;
    void onAdClosed();

    void InitializeAudioSourcePool();
    AudioSource& CreateNewAudioSource();
    AudioSource& GetFreeAudioSource();

    /// The type's entry, else `fallbackVolume` at pitch 1.
    AudioClipProperties propertiesOf(ClipType type, float fallbackVolume) const;
    void playComboClip(const AudioClipData& data);
    void clearHaptic(int comboCount);

    /// These are components of the manager's own node.
    std::vector<AudioSource*> audioSourcePool;
    AudioSource* musicSource = nullptr;
    AudioSource* countDownSource = nullptr;
};

}  // namespace pellora

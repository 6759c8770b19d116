// Every sound of the game. All, the music too, keep to the pentatonic scale of C, so any of them may sound
// together.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace pellora {

/// A clip with its own playing volume.
struct AudioClipData {
    Clip clip;
    float volume = 1;
};

/// A clip is named after its field; those of the two lists are "comboClips0", "newMatchClips0" and so on.
struct SoundClips {
    Clip musicSound;

    Clip buttonClickSound;
    Clip gameOverSound;
    Clip adbreakSound;
    Clip blockPickSound;
    Clip blockPlacedSound;
    Clip blockReturnSound;
    Clip confettiSound;
    Clip gameEndSound;
    Clip gemSpendSound;
    /// One tick.
    Clip countDownSound;
    Clip sandThudSound;
    Clip matchSound;
    Clip bombSound;
    Clip reviveSound;
    Clip unlockSound;
    Clip popSound;
    Clip matallicSound;
    Clip outOfMoveSound;
    Clip playGameSound;
    Clip wandSound;

    /// For screens with a source of their own: a gem arriving, a monthly gift and the chest of day seven.
    Clip collectSound;
    Clip topGiftSound;
    Clip mainGiftSound;

    /// One flourish for each praise word.
    std::vector<AudioClipData> comboClips;
    /// The clear sounds by combo count, each a step higher than the last.
    std::vector<AudioClipData> newMatchClips;

    /// All of the above but the music.
    std::vector<Clip> effects;
};

const SoundClips& soundClips();

}  // namespace pellora

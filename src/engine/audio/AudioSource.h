#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace pellora {

/// Plays clips, until it is destroyed at the latest; an inactive node does not silence it. Changes to the
/// volume and pitch also reach what it is playing already.
class AudioSource : public Component {
public:
    explicit AudioSource(Clip clip = {}) : clip(std::move(clip)) {}

    Clip clip;
    /// From 0 to 1.
    float volume = 1;
    /// 1 is the clip's own; 2 is an octave higher and twice as fast.
    float pitch = 1;
    /// Read by `play`. One-shots never loop.
    bool loop = false;

    /// Starts `clip` from its beginning, in place of the one started before.
    void play();
    /// Plays `other` once, on top of whatever the source is playing.
    void playOneShot(const Clip& other);

    // These four take in the one-shots too.

    void stop();
    void pause();
    void unpause();
    /// False while paused.
    bool isPlaying() const;
};

}  // namespace pellora

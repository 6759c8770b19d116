/*
 * Forwards each call to `audio()` with the source itself as the key, so no playing state is kept
 * here.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace pellora {

void AudioSource::play() {
    audio().start(*this, clip, false);
}

void AudioSource::playOneShot(const Clip& other) {
    // `other` is passed on, not stored in `clip`, which remains what `play` starts.
    audio().start(*this, other, true);
}

void AudioSource::stop() {
    audio().stop(*this);
}

void AudioSource::pause() {
    audio().hold(*this, true);
}

void AudioSource::unpause() {
    audio().hold(*this, false);
}

bool AudioSource::isPlaying() const {
    return audio().isPlaying(*this);
}

}  // namespace pellora

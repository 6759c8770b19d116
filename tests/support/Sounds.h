// Two ways for a test to learn what the game plays: by the clips' names, or by ear.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace pellora {

/// Records each clip started while it exists. It needs no output.
class SoundSpy : public Owner {
public:
    struct Played {
        std::string name;
        float volume;
        float pitch;
    };

    SoundSpy() {
        audio().onPlayed.add(this, [this](const AudioSource& source, const AudioClip& clip) {
            played.push_back({clip.name, source.volume, source.pitch});
        });
    }

    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const Played& sound : played) found.push_back(sound.name);
        return found;
    }

    int count(const std::string& name) const {
        return static_cast<int>(std::ranges::count(played, name, &Played::name));
    }

    std::vector<Played> played;
};

/// Runs frames for that long and gives what came out of the loopback output.
inline std::vector<float> listenFor(double seconds) {
    std::vector<float> heard;
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) {
        engine().step();
        const std::vector<float> frame =
            audio().listen(static_cast<int>(std::lround(sampleRate * frameSeconds)));
        heard.insert(heard.end(), frame.begin(), frame.end());
    }
    return heard;
}

inline float peakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace pellora

#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Worker.h"

namespace pellora {

class AudioOutput;
class AudioSource;

/// Keeps track of everything that the sources play. It counts a sound's progress in frames, whatever the time
/// scale, so the game behaves alike with and without a device. Until an output is opened it is silent,
/// touches no device and synthesises nothing.
class Audio : public Owner {
public:
    Audio();
    ~Audio();

    /// From 0 to 1, over all sources.
    float masterVolume = 1;
    /// Raised whenever a source starts a clip, heard or not.
    Event<const AudioSource&, const AudioClip&> onPlayed;

    /// Opens the default device in the background. Without one the game stays silent.
    void openDevice();
    /// Plays into memory instead, for `listen`. False if that can't be done.
    bool openLoopback();
    /// The next `count` mono samples of the loopback output. One frame has `sampleRate` / 60.
    std::vector<float> listen(int count);

    /// Synthesises the clip in the background, so that its first play does not have to wait for that.
    void preload(const Clip& clip);

    /// These two are the engine's to call.
    void update();
    void setPaused(bool paused);

private:
    friend class AudioSource;

    /// One playing of a clip.
    struct Voice {
        Handle<AudioSource> source;
        Clip clip;
        bool oneShot = false;
        bool loops = false;
        bool held = false;
        bool over = false;
        /// Seconds into the clip.
        double position = 0;
        /// The output's channel; 0 while it has none.
        unsigned channel = 0;
    };

    void start(AudioSource& source, const Clip& clip, bool oneShot);
    void stop(const AudioSource& source);
    void hold(const AudioSource& source, bool held);
    bool isPlaying(const AudioSource& source) const;

    void advance(Voice& voice) const;
    bool awaitsSamples(const Voice& voice) const;
    void sendToOutput(Voice& voice);
    void dropFinished();

    std::vector<Voice> voices_;
    std::unique_ptr<AudioOutput> output_;
    /// An output is open or being opened.
    bool audible_ = false;
    bool paused_ = false;
    /// The output's buffer for each clip asked for; none while it is being synthesised.
    std::map<Clip, std::optional<unsigned>> buffers_;
    Worker worker_{Worker::AtEnd::Drop};
};

Audio& audio();

}  // namespace pellora

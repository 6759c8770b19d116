#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace pellora {

/// An OpenAL device with its buffers and channels. There is one at a time, and only `Audio` uses it.
class AudioOutput {
public:
    using Pcm = std::vector<std::int16_t>;

    /// Keeps OpenAL and ALSA from reporting each device that they fail to open on stderr, some ten lines on a
    /// machine without a sound card, unless the player has set OpenAL's log level. On the main thread, before
    /// the first output is opened.
    static void quietLibraries();
    /// Null on failure. These three may be called on any thread.
    static std::unique_ptr<AudioOutput> openDevice();
    static std::unique_ptr<AudioOutput> openLoopback();
    static Pcm encode(const std::vector<float>& samples);

    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    /// The buffer lasts as long as the output.
    unsigned load(const Pcm& pcm);

    /// A channel plays one buffer, from its first `steer` on. 0 when all are taken.
    unsigned openChannel(unsigned buffer, bool loops);
    /// Once a frame. A held channel fades out as a closed one does and pauses once it is quiet; let go, it
    /// resumes from where it was held and swells back in. Fades take the same time whatever the mixer's
    /// update length.
    void steer(unsigned channel, float volume, float pitch, bool held);
    /// Fades it out, since a cut would click, and frees it once it is quiet.
    void closeChannel(unsigned channel);

    /// Once a frame.
    void update(float masterVolume);
    /// Fades the whole output out and stops it, or starts it again to swell in over the frames that follow.
    /// Both fades take as long as a channel's. On a device, a pause waits until its fade has been heard, some
    /// 150 ms.
    void setPaused(bool paused);
    /// Fills `samples` from a loopback output that is not paused, and once more after a pause for its fade;
    /// otherwise leaves them alone.
    void render(std::vector<float>& samples);

private:
    struct State;

    AudioOutput();
    bool begin(const int* attributes);

    std::unique_ptr<State> state_;
};

}  // namespace pellora

#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <thread>
#include <utility>

#include <dlfcn.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/Synth.h"

namespace pellora {

namespace {
constexpr int fadeOutFrames = 6;
/// A mono clip reaches each of two loudspeakers at about 0.6 of its level; this makes up for that.
constexpr float stereoGain = 1.6f;
/// The longest that the app's pause waits for the device to play its fade, should the device stall.
constexpr std::chrono::milliseconds longestPauseFade{250};

/// The mixer takes up a gain at its next update and ramps to it over that update. Waits until that update,
/// and the one after it, have been heard: all that the device plays from then on is quiet.
void waitUntilQuiet(ALCdevice* device) {
    const auto giveUp = std::chrono::steady_clock::now() + longestPauseFade;
    ALCint updatesPerSecond = 0;
    alcGetIntegerv(device, ALC_REFRESH, 1, &updatesPerSecond);
    const ALCint64SOFT update = 1'000'000'000 / std::max(updatesPerSecond, 1);
    // Nanoseconds of mixed sound, and how long what is mixed now takes to be heard. A device that can't tell
    // stands still here, and the wait ends at `giveUp`.
    std::array<ALCint64SOFT, 2> clock{0, 0};
    alcGetInteger64vSOFT(device, ALC_DEVICE_CLOCK_LATENCY_SOFT, 2, clock.data());
    const ALCint64SOFT heard = clock[0] + 2 * update + clock[1];
    while (clock[0] < heard && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        alcGetInteger64vSOFT(device, ALC_DEVICE_CLOCK_SOFT, 1, clock.data());
    }
}

void ignoreAlsaReport(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                      const char* /*format*/, ...) {}
}  // namespace

struct AudioOutput::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    bool paused = false;
    /// The loopback output has rendered its fade since the app paused.
    bool quiet = false;
    std::vector<ALuint> buffers;
    std::set<ALuint> channels;
    /// Frames left for each channel that is fading out, to be freed or paused at the end.
    std::map<ALuint, int> closing;
    std::map<ALuint, int> pausing;
};

AudioOutput::AudioOutput() : state_(std::make_unique<State>()) {}

AudioOutput::~AudioOutput() {
    if (state_->context) {
        for (const ALuint channel : state_->channels) alDeleteSources(1, &channel);
        for (const ALuint buffer : state_->buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(state_->context);
    }
    if (state_->device) alcCloseDevice(state_->device);
}

void AudioOutput::quietLibraries() {
    // A player who set a log level wants to see what the libraries have to say.
    if (std::getenv("ALSOFT_LOGLEVEL")) return;
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // OpenAL opens the same ALSA library later, and so finds this handler in place. It stays loaded.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (const auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(ignoreAlsaReport);
    }
}

std::unique_ptr<AudioOutput> AudioOutput::openDevice() {
    // The limiter catches the sum of many sounds at once. Nothing is placed in space, so headphones get no
    // head filter.
    constexpr std::array attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    std::unique_ptr<AudioOutput> output(new AudioOutput);
    output->state_->device = alcOpenDevice(nullptr);
    return output->begin(attributes.data()) ? std::move(output) : nullptr;
}

std::unique_ptr<AudioOutput> AudioOutput::openLoopback() {
    // No limiter here: a listener is to hear clipping if there is any.
    // clang-format off
    constexpr std::array attributes{ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,
                                    ALC_FORMAT_TYPE_SOFT,     ALC_FLOAT_SOFT,
                                    ALC_FREQUENCY,            sampleRate,
                                    ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,
                                    0};
    // clang-format on
    std::unique_ptr<AudioOutput> output(new AudioOutput);
    output->state_->device = alcLoopbackOpenDeviceSOFT(nullptr);
    output->state_->loopback = true;
    return output->begin(attributes.data()) ? std::move(output) : nullptr;
}

bool AudioOutput::begin(const int* attributes) {
    if (!state_->device) return false;
    state_->context = alcCreateContext(state_->device, attributes);
    return state_->context && alcMakeContextCurrent(state_->context);
}

AudioOutput::Pcm AudioOutput::encode(const std::vector<float>& samples) {
    Pcm pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) *
                                         std::numeric_limits<std::int16_t>::max());
    });
    return pcm;
}

unsigned AudioOutput::load(const Pcm& pcm) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(pcm[0])),
                 sampleRate);
    state_->buffers.push_back(buffer);
    return buffer;
}

unsigned AudioOutput::openChannel(unsigned buffer, bool loops) {
    ALuint channel = 0;
    alGenSources(1, &channel);
    if (!channel) return 0;
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(channel, AL_LOOPING, loops ? AL_TRUE : AL_FALSE);
    state_->channels.insert(channel);
    return channel;
}

void AudioOutput::steer(unsigned channel, float volume, float pitch, bool held) {
    alSourcef(channel, AL_PITCH, pitch);
    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    if (held) {
        // A pause fades out as a stop does, and only then holds the channel where it is.
        if (state == AL_PLAYING && state_->pausing.try_emplace(channel, fadeOutFrames).second) {
            alSourcef(channel, AL_GAIN, 0);
        }
        return;
    }
    state_->pausing.erase(channel);
    if (state == AL_PAUSED) {
        // It went quiet before it paused, and swells back from there from the next frame on.
        alSourcef(channel, AL_GAIN, 0);
        alSourcePlay(channel);
        return;
    }
    alSourcef(channel, AL_GAIN, volume);
    if (state == AL_INITIAL) alSourcePlay(channel);
}

void AudioOutput::closeChannel(unsigned channel) {
    alSourcef(channel, AL_GAIN, 0);
    state_->pausing.erase(channel);
    state_->closing[channel] = fadeOutFrames;
}

void AudioOutput::update(float masterVolume) {
    alListenerf(AL_GAIN, masterVolume * (state_->loopback ? 1 : stereoGain));
    for (auto& [channel, framesLeft] : state_->closing) {
        if (--framesLeft > 0) continue;
        alDeleteSources(1, &channel);
        state_->channels.erase(channel);
    }
    std::erase_if(state_->closing, [](const auto& entry) { return entry.second == 0; });
    for (auto& [channel, framesLeft] : state_->pausing) {
        if (--framesLeft == 0) alSourcePause(channel);
    }
    std::erase_if(state_->pausing, [](const auto& entry) { return entry.second == 0; });
}

void AudioOutput::setPaused(bool paused) {
    if (std::exchange(state_->paused, paused) == paused) return;
    // The app fades out as a stop does before the output stops, and comes back at no gain, to swell in at
    // the next `update`. No frames run in between.
    alListenerf(AL_GAIN, 0);
    state_->quiet = false;
    if (state_->loopback) return;
    if (paused) {
        waitUntilQuiet(state_->device);
        alcDevicePauseSOFT(state_->device);
    } else {
        alcDeviceResumeSOFT(state_->device);
    }
}

void AudioOutput::render(std::vector<float>& samples) {
    // Paused, it renders the fade once and then leaves the samples alone.
    if (!state_->loopback || (state_->paused && state_->quiet)) return;
    alcRenderSamplesSOFT(state_->device, samples.data(), static_cast<ALCsizei>(samples.size()));
    state_->quiet = state_->paused;
}

}  // namespace pellora

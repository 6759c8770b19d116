#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include <dlfcn.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/Synth.h"
#include "engine/time/Clocks.h"

namespace pellora {

namespace {
/// A stop, a pause and a resume fade over this many frames, whatever the length of the mixer's updates: the
/// gain is stepped once a frame, and the mixer ramps each step over its next update.
constexpr int fadeFrames = 6;
const auto fadeStep = std::chrono::duration<double>(frameSeconds);
const int fadeSamples = static_cast<int>(std::lround(fadeFrames * sampleRate * frameSeconds));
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

/// How loud a channel is to be, and how far its fade has come.
struct Channel {
    float volume = 0;
    /// Of `volume`: 1 when playing, 0 once faded out.
    float level = 1;
    bool held = false;
    bool closing = false;
    /// Where a pause was asked for, to resume from there: the fade-out's samples are heard again as it swells
    /// back in, so that nothing of the clip is lost.
    std::optional<ALint> pausedAt;

    float target() const { return held || closing ? 0.0f : 1.0f; }
    void apply(ALuint channel) const { alSourcef(channel, AL_GAIN, volume * level); }
};

struct AudioOutput::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    bool paused = false;
    /// The loopback output has rendered its fade since the app paused.
    bool quiet = false;
    /// Samples of the loopback output's fade still to render.
    int fadeLeft = 0;
    /// Of the master volume, stepped up once a frame after the app resumes.
    float level = 1;
    std::vector<ALuint> buffers;
    std::set<ALuint> channels;
    std::map<ALuint, Channel> steered;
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
    Channel& steered = state_->steered[channel];
    steered.volume = volume;
    if (held && !steered.held && state == AL_PLAYING) {
        ALint offset = 0;
        alGetSourcei(channel, AL_SAMPLE_OFFSET, &offset);
        steered.pausedAt = offset;
        // The fade starts in this very frame, as a swell does.
        steered.level = std::max(0.0f, steered.level - 1.0f / fadeFrames);
    }
    steered.held = held;
    if (!held && state == AL_PAUSED) {
        if (const std::optional<ALint> offset = std::exchange(steered.pausedAt, std::nullopt)) {
            alSourcei(channel, AL_SAMPLE_OFFSET, *offset);
        }
        alSourcePlay(channel);
        // The swell starts in this very frame, so the clip is not played on unheard.
        steered.level = 1.0f / fadeFrames;
    }
    if (!held && state == AL_PLAYING) steered.pausedAt.reset();
    steered.apply(channel);
    if (!held && state == AL_INITIAL) alSourcePlay(channel);
}

void AudioOutput::closeChannel(unsigned channel) {
    state_->steered[channel].closing = true;
}

void AudioOutput::update(float masterVolume) {
    constexpr float step = 1.0f / fadeFrames;
    state_->level = std::min(1.0f, state_->level + step);
    alListenerf(AL_GAIN, state_->level * masterVolume * (state_->loopback ? 1 : stereoGain));
    for (auto entry = state_->steered.begin(); entry != state_->steered.end();) {
        auto& [channel, steered] = *entry;
        // Quiet since the last update, which has been heard by now: a cut any earlier would click.
        if (steered.level == 0 && steered.closing) {
            alDeleteSources(1, &channel);
            state_->channels.erase(channel);
            entry = state_->steered.erase(entry);
            continue;
        }
        if (steered.level == 0 && steered.held) {
            ALint state = AL_STOPPED;
            alGetSourcei(channel, AL_SOURCE_STATE, &state);
            if (state == AL_PLAYING) alSourcePause(channel);
        }
        const float target = steered.target();
        steered.level = target > steered.level ? std::min(target, steered.level + step)
                                               : std::max(target, steered.level - step);
        steered.apply(channel);
        ++entry;
    }
}

void AudioOutput::setPaused(bool paused) {
    if (std::exchange(state_->paused, paused) == paused) return;
    // The app fades out as a stop does before the output stops, and comes back at no gain, to swell in over
    // the frames that follow. No frames run in between.
    state_->quiet = false;
    if (state_->loopback) {
        // Its mixer runs only while it renders, so the fades are rendered into the samples. One that turns
        // back halfway goes on from where it was.
        state_->fadeLeft = fadeSamples - state_->fadeLeft;
        return;
    }
    state_->level = 0;
    if (paused) {
        ALfloat gain = 0;
        alGetListenerf(AL_GAIN, &gain);
        for (int step = fadeFrames - 1; step >= 0; --step) {
            alListenerf(AL_GAIN, gain * static_cast<float>(step) / fadeFrames);
            std::this_thread::sleep_for(fadeStep);
        }
        waitUntilQuiet(state_->device);
        alcDevicePauseSOFT(state_->device);
    } else {
        alListenerf(AL_GAIN, 0);
        alcDeviceResumeSOFT(state_->device);
    }
}

void AudioOutput::render(std::vector<float>& samples) {
    // Paused, it renders the fade once and then leaves the samples alone.
    if (!state_->loopback || (state_->paused && state_->quiet)) return;
    alcRenderSamplesSOFT(state_->device, samples.data(), static_cast<ALCsizei>(samples.size()));
    for (float& sample : samples) {
        if (state_->fadeLeft == 0 && !state_->paused) break;
        // Down to nothing when paused, up from nothing when resumed.
        const float left = static_cast<float>(state_->fadeLeft) / fadeSamples;
        sample *= state_->paused ? left : 1 - left;
        state_->fadeLeft = std::max(state_->fadeLeft - 1, 0);
    }
    state_->quiet = state_->paused && state_->fadeLeft == 0;
}

}  // namespace pellora

#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>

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

void ignoreAlsaReport(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                      const char* /*format*/, ...) {}
}  // namespace

struct AudioOutput::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    bool paused = false;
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
    state_->paused = paused;
    if (state_->loopback) return;
    if (paused) {
        alcDevicePauseSOFT(state_->device);
    } else {
        alcDeviceResumeSOFT(state_->device);
    }
}

void AudioOutput::render(std::vector<float>& samples) {
    if (!state_->loopback || state_->paused) return;
    alcRenderSamplesSOFT(state_->device, samples.data(), static_cast<ALCsizei>(samples.size()));
}

}  // namespace pellora

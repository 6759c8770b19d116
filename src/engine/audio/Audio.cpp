/*
 * Plays clips as voices, each tying a source to a clip and, once its samples are loaded, to an
 * output channel. Starting a sound just adds a voice; update moves the voices on in time, drops
 * the finished ones and passes the rest to the output. Encoding runs on a worker, whose answers
 * fill the buffers. Without an output the voices still run their course, so the rest of the app
 * sees sounds start and end as usual.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Math.h"
#include "engine/time/Clocks.h"

namespace pellora {

namespace {

constexpr float lowestPitch = 0.05f;
constexpr float highestPitch = 4;

// The lower limit keeps time moving: at a pitch of 0 a voice would never reach the end of its
// clip.
float pitchOf(const AudioSource& source) {
    return std::clamp(source.pitch, lowestPitch, highestPitch);
}

}  // namespace

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::openDevice() {
    // Set before the device has answered, so that clips requested meanwhile are encoded and their
    // voices wait. The answer then corrects it, and after a failure another call may try again.
    if (std::exchange(audible_, true)) return;
    AudioOutput::quietLibraries();
    // The worker answers in order, so the output is settled before any clip arrives.
    worker_.run(this, &AudioOutput::openDevice, [this](std::unique_ptr<AudioOutput> output) {
        output_ = std::move(output);
        audible_ = output_ != nullptr;
        if (output_) {
            output_->setPaused(paused_);
        } else {
            logInfo("No audio device: playing without sound");
        }
    });
}

bool Audio::openLoopback() {
    if (audible_) return false;
    output_ = AudioOutput::openLoopback();
    audible_ = output_ != nullptr;
    return audible_;
}

std::vector<float> Audio::listen(int count) {
    std::vector<float> samples(static_cast<size_t>(count));
    // Without an output the samples stay zero, which is silence. The count must not be negative,
    // since the cast would make it huge.
    if (output_) output_->render(samples);
    return samples;
}

void Audio::preload(const Clip& clip) {
    // try_emplace both checks and reserves: the empty entry marks the clip as requested, so it is
    // encoded once even if its samples have yet to arrive.
    if (!audible_ || !clip || !buffers_.try_emplace(clip).second) return;
    worker_.run(
        this, [clip] { return AudioOutput::encode(synthesise(clip->recipe)); },
        [this, clip](const AudioOutput::Pcm& pcm) {
            if (output_) buffers_[clip] = output_->load(pcm);
        });
}

void Audio::update() {
    if (paused_) return;
    for (Voice& voice : voices_) advance(voice);
    // Comes before the output step, so that finished voices free their channels for new ones and
    // no voice without a source reaches sendToOutput.
    dropFinished();
    if (!output_) return;
    output_->update(clamp01(masterVolume));
    for (Voice& voice : voices_) sendToOutput(voice);
}

void Audio::setPaused(bool paused) {
    // Remembered even without an output, because a device that opens later takes its paused state
    // from here.
    paused_ = paused;
    if (output_) output_->setPaused(paused);
}

// A normal start replaces the source's earlier normal voice, while one-shots overlap with it and
// with each other. A one-shot never loops, even on a looping source.
void Audio::start(AudioSource& source, const Clip& clip, bool oneShot) {
    if (!clip) return;
    for (Voice& voice : voices_) {
        // A paused source that is used afresh gives up what it was holding.
        if (voice.source == &source && (voice.held || !(oneShot || voice.oneShot))) voice.over = true;
    }
    dropFinished();
    voices_.push_back({.source = source, .clip = clip, .oneShot = oneShot, .loops = source.loop && !oneShot});
    onPlayed.raise(source, *clip);
}

void Audio::stop(const AudioSource& source) {
    for (Voice& voice : voices_) {
        if (voice.source == &source) voice.over = true;
    }
    dropFinished();
}

void Audio::hold(const AudioSource& source, bool held) {
    for (Voice& voice : voices_) {
        if (voice.source == &source) voice.held = held;
    }
}

bool Audio::isPlaying(const AudioSource& source) const {
    return std::ranges::any_of(voices_,
                               [&](const Voice& voice) { return voice.source == &source && !voice.held; });
}

void Audio::advance(Voice& voice) const {
    if (!voice.source) voice.over = true;
    // A voice whose source is gone leaves here, before the source is read below.
    if (voice.over || voice.held || voice.loops || awaitsSamples(voice)) return;
    // At 1/60 s a frame and pitch 2, a clip of one second ends after 30 frames. The tolerance
    // allows for a sum of frames that falls just short through rounding.
    voice.position += frameSeconds * pitchOf(*voice.source);
    voice.over = voice.position + waitTolerance >= voice.clip->seconds;
}

// While sound is expected, a voice without a channel does not age, so it starts from its beginning
// when the samples arrive.
bool Audio::awaitsSamples(const Voice& voice) const {
    return audible_ && !voice.channel;
}

void Audio::sendToOutput(Voice& voice) {
    preload(voice.clip);
    const std::optional<unsigned> buffer = buffers_[voice.clip];
    // The samples are still on their way, so the voice stays and is tried again at the next
    // update.
    if (!buffer) return;
    if (!voice.channel) voice.channel = output_->openChannel(*buffer, voice.loops);
    // With every channel taken, the sound is dropped rather than played late.
    voice.over = !voice.channel;
    if (voice.over) return;
    output_->steer(voice.channel, clamp01(voice.source->volume), pitchOf(*voice.source), voice.held);
}

void Audio::dropFinished() {
    // Channels are closed before their voices are erased, or they would stay taken. A voice has a
    // channel only if the output opened it, so output_ is set here.
    for (const Voice& voice : voices_) {
        if (voice.over && voice.channel) output_->closeChannel(voice.channel);
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.over; });
}

Audio& audio() {
    return appLocal<Audio>();
}

}  // namespace pellora

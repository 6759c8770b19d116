// The sound manager's life, sources, music, countdown and table. Its effects are in SoundManagerEffects.cpp.
#include "foundation/sound/SoundManager.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Strings.h"
#include "engine/time/Tween.h"
#include "foundation/core/EventBusManager.h"
#include "foundation/core/SchedulerManager.h"
#include "foundation/core/Singleton.h"
#include "foundation/state/Globals.h"
#include "foundation/util/Utillites.h"

namespace pellora {

namespace {
constexpr int initialPoolSize = 10;
/// Where the music's fade-out starts and its fade-in ends.
constexpr float fadeVolume = 0.9f;
constexpr float fadeOutSeconds = 0.5f;
constexpr float fadeInSeconds = 1;
constexpr double reloadAfterAdSeconds = 2;
}  // namespace

// If the claim fails, this returns before any source exists, so `musicSource` and
// `countDownSource` stay null on such an object and the pool stays empty.
void SoundManager::onCreate() {
    if (!claimInstance(instance, *this)) return;
    InitializeAudioSourcePool();
    musicSource = &node().add<AudioSource>(soundClips().musicSound);
    musicSource->loop = true;
    countDownSource = &node().add<AudioSource>(soundClips().countDownSound);
    // The music is by far the largest clip and is off by default, so it waits until it is played.
    for (const Clip& clip : soundClips().effects) audio().preload(clip);
}

// An object that lost the claim in `onCreate` must not subscribe: its `musicSource` is null, and
// the handler for a changed music setting would go through it.
void SoundManager::onEnable() {
    if (instance != this) return;
    EventBusManager::subscribe(EvtType::MusicSettingChange, this, [this] { PlayMusic(); });
    EventBusManager::subscribe(EvtType::OnInterstitialClosed, this, [this] { onAdClosed(); });
    EventBusManager::subscribe(EvtType::OnRvClosed, this, [this] { onAdClosed(); });
}

void SoundManager::onDisable() {
    EventBusManager::unSubscribe(EvtType::MusicSettingChange, this);
    EventBusManager::unSubscribe(EvtType::OnInterstitialClosed, this);
    EventBusManager::unSubscribe(EvtType::OnRvClosed, this);
}

// Runs the same way when focus is gained and when it is lost, as the flag is ignored.
void SoundManager::onFocus(bool /*focused*/) {
    Utillites::LoadSoundsSettings();
}

// The master volume goes to 1 at once, and the settings are loaded again by an event added with a
// delay of 2 seconds. Full master volume does not override the player's switches, since
// `PlaySound` and `PlayMusic` test those themselves.
void SoundManager::onAdClosed() {
    audio().masterVolume = 1;
    SchedulerManager::instance->addNewEvent(this, Utillites::LoadSoundsSettings, reloadAfterAdSeconds, false,
                                            "LoadSoundsSettings");
}

void SoundManager::InitializeAudioSourcePool() {
    for (int i = 0; i < initialPoolSize; ++i) CreateNewAudioSource();
}

// The pool only grows. The returned reference is to the component, not to the vector's slot, so it
// stays good when the vector reallocates.
AudioSource& SoundManager::CreateNewAudioSource() {
    return *audioSourcePool.emplace_back(&node().add<AudioSource>());
}

// Takes the first source that is not playing. If all are busy it adds one rather than cutting a
// sound short: with ten effects running, the next one gets an eleventh source, which is then kept
// for reuse.
AudioSource& SoundManager::GetFreeAudioSource() {
    const auto idle = std::ranges::find(audioSourcePool, false, &AudioSource::isPlaying);
    return idle != audioSourcePool.end() ? **idle : CreateNewAudioSource();
}

// The switch and the clip are tested before a source is taken, so a muted or empty sound cannot
// enlarge the pool. Clip, volume and pitch are all set on each call because a reused source still
// holds those of its last sound.
void SoundManager::PlaySound(const Clip& clip, float volume, float pitch) {
    if (!globals().gameSettings.sounds || !clip) return;
    AudioSource& source = GetFreeAudioSource();
    source.clip = clip;
    source.volume = volume;
    source.pitch = pitch;
    source.play();
}

// Goes through the pool only. The music and the countdown have sources of their own and play on.
void SoundManager::StopSoundExceptAdbreak() {
    for (AudioSource* source : audioSourcePool) {
        if (source->clip != soundClips().adbreakSound) source->stop();
    }
}

void SoundManager::PlayMusic() {
    const bool wanted = globals().gameSettings.music;
    logInfo("ZT: SoundManager: PlayMusic called :: music setting: {}", truthText(wanted));
    if (!wanted) return StopMusic();
    // A fade may have left the volume lower, so it is reset even for a track that is already
    // playing.
    musicSource->volume = 1;
    if (!musicSource->isPlaying()) musicSource->play();
}

void SoundManager::StopMusic() {
    musicSource->stop();
}

void SoundManager::PauseMusic() {
    musicSource->pause();
}

void SoundManager::FadeOutBGMusic(float fadeOutVolumeVal) {
    tween::value(this, fadeVolume, fadeOutVolumeVal, fadeOutSeconds, [this](float v) {
        musicSource->volume = v;
    }).onComplete(this, [this] { StopMusic(); });
}

// Changes the volume alone: it neither starts the track nor looks at the music switch. It rises
// from wherever the volume stands, so no jump is heard, and ends at 0.9 rather than at the 1 of
// `PlayMusic`.
void SoundManager::FadeInBGMusic() {
    tween::value(this, musicSource->volume, fadeVolume, fadeInSeconds,
                 [this](float v) { musicSource->volume = v; });
}

// The countdown bypasses the pool because it must be paused, resumed and stopped later, and
// `PlaySound` hands back no source to do that with.
void SoundManager::PlayCountDownSound(float volume) {
    if (!globals().gameSettings.sounds) return;
    countDownSource->volume = volume;
    countDownSource->play();
}

void SoundManager::pauseCountDownTimer() {
    if (globals().gameSettings.sounds) countDownSource->pause();
}

void SoundManager::resumeCountDownTimer() {
    if (globals().gameSettings.sounds) countDownSource->unpause();
}

void SoundManager::stopCountDownTimer() {
    if (globals().gameSettings.sounds && countDownSource->isPlaying()) countDownSource->stop();
}

// Returns a copy, so changing the result leaves the table alone. With the default table, a sand
// thud asked for at 0.5 gets 0.9; without its entry it would get 0.5 at pitch 1.
SoundManager::AudioClipProperties SoundManager::propertiesOf(ClipType type, float fallbackVolume) const {
    const auto found = std::ranges::find(audioClipPropertiesList, type, &AudioClipProperties::clipType);
    return found != audioClipPropertiesList.end() ? *found : AudioClipProperties{type, fallbackVolume, 1};
}

// Unlike `propertiesOf`, this has no fallback: without an entry the source keeps the volume and
// pitch it had.
void SoundManager::SetVolumeNPitchIfDataExist(ClipType type, AudioSource& source) const {
    const auto found = std::ranges::find(audioClipPropertiesList, type, &AudioClipProperties::clipType);
    if (found == audioClipPropertiesList.end()) return;
    source.volume = found->volume;
    source.pitch = found->pitch;
}

float SoundManager::GetVolume(ClipType type) const {
    return propertiesOf(type, 1).volume;
}

float SoundManager::GetPitch(ClipType type) const {
    return propertiesOf(type, 1).pitch;
}

// Heard from the next play on. A sound already running keeps its volume, as `PlaySound` copied the
// number into the source. The value is stored as given, without clamping.
void SoundManager::SetVolume(ClipType type, float volume) {
    const auto found = std::ranges::find(audioClipPropertiesList, type, &AudioClipProperties::clipType);
    if (found != audioClipPropertiesList.end()) found->volume = volume;
}

void SoundManager::SetPitch(ClipType type, float pitch) {
    const auto found = std::ranges::find(audioClipPropertiesList, type, &AudioClipProperties::clipType);
    if (found != audioClipPropertiesList.end()) found->pitch = pitch;
}

}  // namespace pellora

/*
 * Runs the sound manager with real audio sources, a spy that lists each clip with its volume and
 * pitch, and a fake vibrator. The tests cover the switches for sounds, music and vibration, the
 * pool of sources, the table of volumes and pitches, and the fades. Commands reach the manager by
 * direct calls or as events on the bus, and timed effects need the clock to be run on. All state
 * is built anew for each test.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "foundation/core/EventBusManager.h"
#include "foundation/core/SchedulerManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/Globals.h"
#include "support/FakeHaptics.h"
#include "support/PlatformTest.h"
#include "support/Sounds.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatEq;
using testing::UnorderedElementsAre;
using ClipType = SoundManager::ClipType;

class SoundManagerTest : public PlatformTest {
protected:
    // The bus, the scheduler and the haptics are created before the sound manager, so that they
    // are there when it starts. The fake vibrator is connected earlier still, as members are
    // initialised before this body runs.
    SoundManagerTest() {
        scenes().createPersistent("bus").add<EventBusManager>();
        scenes().createPersistent("scheduler").add<SchedulerManager>();
        scenes().createPersistent("haptics").add<HapticFeedbackManager>();
        sound = &scenes().createPersistent("sound").add<SoundManager>();
        settings.sounds = settings.music = settings.vibrate = true;
        // The plain table has presets only, which are easy to name.
        vibrator.amplitudeControl = false;
    }

    std::vector<AudioSource*> sources() const { return sound->node().getAllInChildren<AudioSource>(); }

    // Lists what sounds at this moment, whereas the spy keeps everything that was ever started.
    std::vector<std::string> playing() const {
        std::vector<std::string> names;
        for (const AudioSource* source : sources()) {
            if (source->isPlaying()) names.push_back(source->clip->name);
        }
        return names;
    }

    FakeHaptics& vibrator = connectPort<platform::Haptics, FakeHaptics>();
    GameSettings& settings = globals().gameSettings;
    SoundSpy spy;
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, EachSwitchGatesOnlyItsOwn) {
    settings.sounds = false;
    sound->PlayButtonClickSound();
    sound->PlayNewMatchSound(2);
    sound->PlayAppriciationSound(0);
    sound->PlayCountDownSound();
    sound->PlayMusic();
    // The first half has sounds off and the other two on: the music plays, the click and the match
    // vibrate, but no effect is heard. Here just the sounds switch is named, so the click is
    // heard, while neither of the next two calls adds a vibration.
    settings = {.sounds = true};
    sound->PlayButtonClickSound();
    sound->HapticForCombo(1);
    EXPECT_THAT(spy.played,
                ElementsAre(FieldsAre("musicSound", 1, 1), FieldsAre("buttonClickSound", 0.75f, 1)));
    EXPECT_THAT(vibrator.played, ElementsAre("Selection", "HeavyImpact"));
}

TEST_F(SoundManagerTest, ThePoolGrowsOnlyWhenAllAreBusy) {
    const size_t before = sources().size();
    // Ten effects at once fit into the existing sources, and the eleventh adds one. After a second
    // all have ended, so eleven more find room and the pool does not grow again.
    for (int i = 0; i < 10; ++i) sound->PlayPopSound();
    EXPECT_EQ(sources().size(), before);
    sound->PlayPopSound();
    EXPECT_EQ(playing().size(), 11);
    runSeconds(1);
    for (int i = 0; i < 11; ++i) sound->PlayPopSound();
    EXPECT_EQ(sources().size(), before + 1);
}

TEST_F(SoundManagerTest, TheTableWinsOverArgumentsButNotOverAClipsOwnVolume) {
    for (const ClipType type : {ClipType::BlockPick, ClipType::SandThud, ClipType::Match, ClipType::combo}) {
        sound->SetVolume(type, 0.5f);
        sound->SetPitch(type, 1.2f);
        EXPECT_EQ(sound->GetVolume(type), 0.5f);
    }
    sound->PlayBlockPickSound();
    // The table's 0.5 wins over the 0.1 passed in. The combo clip below brings its own volume, so
    // it takes just the pitch from the table.
    sound->PlaySandThudSound(0.1f);
    sound->PlayAppriciationSound(9);

    sound->audioClipPropertiesList.clear();
    // Setting the pitch of a type that has no entry creates none: the thud then plays at pitch 1,
    // not 2, and at the volume passed in.
    sound->SetPitch(ClipType::SandThud, 2);
    sound->PlayBlockPickSound();
    sound->PlaySandThudSound(0.1f);
    EXPECT_THAT(spy.played,
                ElementsAre(FieldsAre("blockPickSound", 0.5f, 1.2f), FieldsAre("sandThudSound", 0.5f, 1.2f),
                            FieldsAre("comboClips9", soundClips().comboClips[9].volume, 1.2f),
                            FieldsAre("blockPickSound", 0.75f, 1), FieldsAre("sandThudSound", 0.1f, 1)));
}

TEST_F(SoundManagerTest, ASourceTakesATypesEntryOnlyIfThereIsOne) {
    sound->audioClipPropertiesList = {{ClipType::Match, 0.5f, 1.2f}};
    auto& source = scenes().createPersistent("source").add<AudioSource>();
    sound->SetVolumeNPitchIfDataExist(ClipType::Match, source);
    // There is no entry for combo, so the source keeps the values that Match gave it.
    sound->SetVolumeNPitchIfDataExist(ClipType::combo, source);
    EXPECT_EQ(source.volume, 0.5f);
    EXPECT_EQ(source.pitch, 1.2f);
}

TEST_F(SoundManagerTest, ClearsClimbWithTheComboUpToALimit) {
    // Combo 50 is held at the last clip, number 9. Vibration changes from medium to heavy at combo
    // 2.
    for (const int combo : {0, 1, 2, 50}) sound->PlayNewMatchSound(combo);
    // Indexes outside the clips are ignored: they neither play nor vibrate.
    for (const int index : {-1, 10}) sound->PlayAppriciationSound(index);
    EXPECT_THAT(spy.names(),
                ElementsAre("newMatchClips0", "newMatchClips1", "newMatchClips2", "newMatchClips9"));
    EXPECT_THAT(vibrator.played, ElementsAre("MediumImpact", "MediumImpact", "HeavyImpact", "HeavyImpact"));

    // The pitch rises by 0.05 for each step of the combo, so 10 gives 1 + 0.5 and 29 gives 1 +
    // 1.45. Combos 0 and 1 both stay at 1, and 100 is held at the limit of 2.5.
    for (const auto& [combo, pitch] : {std::pair{0, 1.0f}, {1, 1.0f}, {10, 1.5f}, {29, 2.45f}, {100, 2.5f}}) {
        sound->PlayMatchSound(combo);
        EXPECT_THAT(spy.played.back().pitch, FloatEq(pitch)) << combo;
    }

    sound->HapticForCombo(4);
    EXPECT_EQ(vibrator.played.back(), "constant 0.5 0.25 0.04");
    // The strength grows with the combo and is held at 1.
    sound->HapticForCombo(40);
    EXPECT_EQ(vibrator.played.back(), "constant 1 0.25 0.04");
}

TEST_F(SoundManagerTest, AnAdBreakCutsEffectsButNotMusicOrCountdown) {
    sound->PlayAdbreakSound();
    runSeconds(5);
    sound->PlayNewMatchSound(1);
    sound->PlayBombSound();
    sound->PlayMusic();
    sound->PlayCountDownSound();
    // The second ad break is what silences the match and bomb sounds started just before it. Music
    // and countdown go on, though they began earlier too.
    sound->PlayAdbreakSound();
    EXPECT_THAT(playing(), UnorderedElementsAre("adbreakSound", "musicSound", "countDownSound"));
}

TEST_F(SoundManagerTest, TheCountdownPausesResumesAndStops) {
    sound->PlayCountDownSound();
    sound->pauseCountDownTimer();
    // The pause must last until it is ended, so a second passes before the check.
    runSeconds(1);
    EXPECT_TRUE(playing().empty());
    sound->resumeCountDownTimer();
    EXPECT_THAT(playing(), ElementsAre("countDownSound"));
    sound->stopCountDownTimer();
    EXPECT_TRUE(playing().empty());
}

TEST_F(SoundManagerTest, TheMusicFollowsItsSwitchAndIsNotRestarted) {
    EventBusManager::publishEvent(EvtType::MusicSettingChange);
    // After a minute the music is still running, so playing it again must leave it alone; a second
    // start would raise the count to 2.
    runSeconds(60);
    sound->PlayMusic();
    EXPECT_EQ(spy.count("musicSound"), 1);

    settings.music = false;
    EventBusManager::publishEvent(EvtType::MusicSettingChange);
    // The switch by itself is just a stored value. The event makes the manager look at it and stop
    // the music.
    EXPECT_TRUE(playing().empty());

    settings.music = true;
    sound->PlayMusic();
    // Even with an argument of 0 the fade takes about half a second: the music is still on after
    // 0.4 seconds and gone after 0.6.
    sound->FadeOutBGMusic(0);
    runSeconds(0.4);
    EXPECT_THAT(playing(), ElementsAre("musicSound"));
    runSeconds(0.2);
    EXPECT_TRUE(playing().empty());
}

TEST_F(SoundManagerTest, TheMusicPausesAndFadesBackIn) {
    sound->PlayMusic();
    AudioSource* music = nullptr;
    // The source is found by its clip, since all of them are children of the manager. The pointer
    // is kept because a source that has been paused no longer counts as playing.
    for (AudioSource* source : sources()) {
        if (source->isPlaying() && source->clip->name == "musicSound") music = source;
    }
    ASSERT_NE(music, nullptr);
    sound->PauseMusic();
    EXPECT_TRUE(playing().empty());

    sound->PlayMusic();
    // A low volume is set by hand to give the fade a known start. It is between the two values
    // after half a second and has reached 0.9 after 1.1 seconds.
    music->volume = 0.1f;
    sound->FadeInBGMusic();
    runSeconds(0.5);
    EXPECT_GT(music->volume, 0.1f);
    EXPECT_LT(music->volume, 0.9f);
    runSeconds(0.6);
    EXPECT_FLOAT_EQ(music->volume, 0.9f);
    EXPECT_THAT(playing(), ElementsAre("musicSound"));
}

TEST_F(SoundManagerTest, TheEffectsThatNothingPlaysYetHaveTheirClips) {
    sound->PlayBlockPlacedSound(1);
    sound->PlayGameEndSound(1);
    sound->PlayMatallicSound(1);
    EXPECT_THAT(playing(), UnorderedElementsAre("blockPlacedSound", "gameEndSound", "matallicSound"));
    settings.sounds = false;
    sound->PlayGameEndSound(1);
    EXPECT_EQ(spy.count("gameEndSound"), 1);
}

TEST_F(SoundManagerTest, TheSwitchesAreReadAgainAfterAnAdAndOnAChangeOfFocus) {
    // The stored preference is off while the setting in memory is switched on, so a change to
    // false proves that the preference was read again.
    platform::prefs().setInt(SettingKeys::sounds, 0);
    for (const EvtType closed : {EvtType::OnInterstitialClosed, EvtType::OnRvClosed}) {
        settings.sounds = true;
        audio().masterVolume = 0;
        EventBusManager::publishEvent(closed);
        EXPECT_EQ(audio().masterVolume, 1);
        // The volume returns at once, but the switches are read later, some time between 1.9 and
        // 3.1 seconds after the ad closes.
        runSeconds(1.9);
        EXPECT_TRUE(settings.sounds);
        runSeconds(1.2);
        EXPECT_FALSE(settings.sounds);
    }
    settings.sounds = true;
    // A change of focus reads them immediately, without a delay.
    engine().setFocused(false);
    EXPECT_FALSE(settings.sounds);
}

TEST_F(SoundManagerTest, ASecondManagerGoesWithoutATrace) {
    const Handle<SoundManager> second = scenes().createPersistent("second").add<SoundManager>();
    // The event comes before the second manager is removed. If it were listening too, the music
    // would start twice.
    EventBusManager::publishEvent(EvtType::MusicSettingChange);
    runFrames(1);
    // The handle is empty once a frame has run, while the instance still points to the first
    // manager.
    EXPECT_FALSE(second);
    EXPECT_EQ(SoundManager::instance, sound);
    EXPECT_EQ(spy.count("musicSound"), 1);
}

}  // namespace
}  // namespace pellora

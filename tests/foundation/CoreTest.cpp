/*
 * Runs the foundation's long-lived helpers in a live engine: singletons, the keyed scheduler, the
 * handling of pause and resume, the connection probe and the scene preloader. Tests step frames by
 * hand and read the outcome from handles, from strings or lists filled by callbacks, or from the
 * call list of the fake services. Much of what they check is order and timing, so the number of
 * frames or seconds run between two steps matters.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "foundation/lifecycle/CheckInternet.h"
#include "foundation/lifecycle/NativeEventManager.h"
#include "foundation/scenes/ScenePreloader.h"
#include "platform/net/Http.h"
#include "support/FoundationTest.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using CoreTest = FoundationTest;

struct Lonely : Singleton<Lonely> {
    using Singleton::Singleton;
};

TEST_F(CoreTest, ASingletonIsMadeOnDemandAndTheFirstOneWins) {
    const Handle<Lonely> first = Lonely::Instance();
    EXPECT_EQ(first->node().name, "Lonely");
    // Adding a second one is allowed, but it is gone after the next frame, which empties its
    // handle; Instance() keeps returning the first.
    const Handle<Lonely> second = scenes().create("second").add<Lonely>();
    runFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(&Lonely::Instance(), first.get());

    // The one made on demand goes with the active scene. existing() has to be asked here, because
    // Instance() would make a new one.
    scenes().unload(scenes().activeName());
    runFrames(2);
    EXPECT_EQ(Lonely::existing(), nullptr);

    // Passing true lets this one outlive the scene it was added to.
    const Handle<Lonely> kept = scenes().loadNow("Splash").addChild("kept").add<Lonely>(true);
    scenes().unload("Splash");
    runFrames(2);
    EXPECT_EQ(&Lonely::Instance(), kept.get());
}

TEST_F(CoreTest, TheSchedulerReplacesByKeyAndOutlivesAFailingAction) {
    SchedulerManager& scheduler = *SchedulerManager::instance;
    Scope owner;
    std::string runs;
    const Action failing = [&] {
        runs += "r";
        throw std::runtime_error("expected by the test");
    };
    const Action replaced = [&] { runs += "x"; };
    const Action again = [&] { runs += "b"; };
    // Adds an event under the key it is itself running under. The new event must survive the
    // clean-up of the finished one, or "b" would be missing.
    const Action first = [&] {
        runs += "a";
        scheduler.addNewEvent(owner, again, 0, false, "once");
    };
    runFrames(10);
    scheduler.addNewEvent(owner, failing, 2.5, true, "repeating");
    // Never runs, since the next event takes over its key; an "x" in the trace would show that it
    // did.
    scheduler.addNewEvent(owner, replaced, 1, false, "once");
    scheduler.addNewEvent(owner, first, 2, false, "once");

    runSeconds(2.5);
    // Nothing has run although `first` was due at 2 seconds, so delays are not met to the frame.
    // Once both are due, "r" comes before "a" despite its longer delay.
    EXPECT_EQ(runs, "");
    runSeconds(4);
    EXPECT_EQ(runs, "rabr");
    scheduler.removeEvent("repeating");
    runSeconds(5);
    EXPECT_EQ(runs, "rabr");
    // The action threw at both of its runs, the two "r" in the trace, and went on repeating until
    // it was removed.
    expectedExceptions = 2;
}

TEST_F(CoreTest, OnlyAResumeDuringPlayStartsASessionAndAsksForAnAd) {
    addNamed<NativeEventManager>(*canvas);
    Scope owner;
    EventBusManager::subscribe(EvtType::ReturnFromBackground, owner,
                               [] { services().calls.emplace_back("back"); });
    runFrames(1);
    const auto leaveAndReturn = [] {
        // Cleared first, so that the returned list holds the calls of this one pause and resume.
        services().calls.clear();
        engine().setPaused(true);
        engine().setPaused(false);
        return services().calls;
    };

    EXPECT_THAT(leaveAndReturn(), ElementsAre("userSessionStarts", "showInterstitial BG", "back"));
    globals().blockInterstitialAds = true;
    // The exception is reported and not passed on, but it ends the handling of this resume: the
    // "back" of the subscriber is missing.
    services().onSessionStart = [] { throw std::runtime_error("broken"); };
    EXPECT_THAT(leaveAndReturn(), ElementsAre("userSessionStarts", "reportException broken"));
    showPanel(SceneName::Home);
    EXPECT_THAT(leaveAndReturn(), ElementsAre());

    addNamed<MemoryManager>(*canvas);
    engine().onLowMemory.raise();
    EXPECT_TRUE(globals().isMemoryWarning);
}

// Accepts requests and never answers them, so a probe can end only by giving up. The copy kept in
// `calls` is how the test sees that the request was cancelled.
struct SilentHttp : platform::Http {
    platform::HttpCall get(platform::HttpRequest, Lifetime, Callback) override {
        return calls.emplace_back();
    }
    std::vector<platform::HttpCall> calls;
};

TEST_F(CoreTest, CallersShareOneProbeWhichGivesUpAfter180Frames) {
    Scope owner;
    std::vector<bool> answers;
    const auto note = [&](bool working) { answers.push_back(working); };
    CheckInternet::CheckInternetConnection(owner, note);
    runFrames(3);
    // Takes the answers out and leaves the list empty for the second half of the test.
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(true));

    const auto& http = connectPort<platform::Http, SilentHttp>();
    platform::settings().probeUrl = "http://localhost/";
    CheckInternet::CheckInternetConnection(owner, note);
    runFrames(179);
    // Joins the probe that is already 179 frames old. It neither sends a second request nor
    // restarts the count, so this caller gets its answer after a single frame, together with the
    // first.
    CheckInternet::CheckInternetConnection(owner, note);
    EXPECT_THAT(answers, ElementsAre());
    runFrames(1);
    EXPECT_THAT(answers, ElementsAre(false, false));
    ASSERT_EQ(http.calls.size(), 1u);
    EXPECT_TRUE(http.calls[0].cancelled());
}

TEST_F(CoreTest, ThePreloaderHoldsItsSceneBack) {
    scenes().define("GameZalquin", [](Node&) {});
    ScenePreloader::Instance().StartPreLoading();
    runFrames(10);
    EXPECT_TRUE(ScenePreloader::Instance().isPreloaded);
    EXPECT_FALSE(scenes().isLoaded("GameZalquin"));

    // Until this is set the scene stays ready but not loaded, however many frames pass.
    ScenePreloader::Instance().preloadOperation->allowActivation = true;
    runFrames(2);
    EXPECT_EQ(scenes().activeName(), "GameZalquin");
}

}  // namespace
}  // namespace pellora

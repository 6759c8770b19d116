/*
 * Two components, each a single instance, listen to the engine. Pausing during play records the
 * time, and resuming goes through `resumePlay`. Low-memory messages from either component end in
 * one global flag, which this code only ever sets.
 */
#include "foundation/lifecycle/NativeEventManager.h"

#include "engine/Engine.h"
#include "engine/time/Clocks.h"
#include "foundation/core/EventBusManager.h"
#include "foundation/core/Singleton.h"
#include "foundation/ports/ServicesPort.h"
#include "foundation/scenes/SceneLoadingManager.h"
#include "foundation/state/Globals.h"

namespace pellora {

namespace {
// A failed session start is reported here, so the counter reset and the ad request still follow.
// When interstitials are blocked, `ReturnFromBackground` is not published either; otherwise it
// goes out whether or not an ad was shown.
void resumePlay() {
    try {
        servicesPort().userSessionStarts();
    } catch (const std::exception& exception) {
        servicesPort().logAnalyticsEvent("Exp_userSessionStarts", true, false, {});
        servicesPort().reportException(exception);
    }
    globals().userSession.intShow = 0;
    if (globals().blockInterstitialAds) return;
    servicesPort().showInterstitial(AdPlacements::ReturnFromBG);
    EventBusManager::publishEvent(EvtType::ReturnFromBackground);
}
}  // namespace

void NativeEventManager::onCreate() {
    // A duplicate stops here, before it can register a second low-memory handler.
    if (!claimInstance(instance, *this)) return;
    node().name = "NativeEventManager";
    engine().onLowMemory.add(this, ReceivedMemoryWarning);
}

void NativeEventManager::onPause(bool paused) {
    // In other scenes neither the foreground flag nor the pause time changes.
    if (shownScene() != SceneName::GamePlay) return;
    globals().IsAppInFG = !paused;
    if (paused) {
        globals().appBGDT = clocks().now();
        return;
    }
    try {
        resumePlay();
    } catch (const std::exception& exception) {
        servicesPort().reportException(exception);
        servicesPort().logAnalyticsEvent("Exp_NativeEventManager", false, false, {});
    }
}

void NativeEventManager::ReceivedMemoryWarning() {
    globals().isMemoryWarning = true;
}

void MemoryManager::onCreate() {
    if (!claimInstance(instance, *this)) return;
    node().name = "MemoryManager";
    engine().onLowMemory.add(this, ReceivedMemoryWarning);
}

void MemoryManager::ReceivedMemoryWarning() {
    logInfo("Memory Manager RECEIVED LOW MEMORY WARNING!");
    NativeEventManager::ReceivedMemoryWarning();
}

}  // namespace pellora

/*
 * Draws the splash, prepares the settings and services, and runs a timed progress bar that ends by
 * starting the scene load. `onStart` sets the bar going through `GetDataFromInternet`, `onUpdate`
 * advances it, and `loadNextScene` follows when the time is up. The answer of the services
 * start-up only decides whether the console button appears; the bar does not wait for it.
 */
#include "foundation/scenes/SplashScript.h"

#include "engine/kit/Kit.h"
#include "engine/time/Clocks.h"
#include "foundation/ports/ServicesPort.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/scenes/SceneLoadingManager.h"
#include "foundation/screens/ScreensManager.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "foundation/util/CallStack.h"
#include "foundation/util/Utillites.h"

namespace pellora {

namespace {
constexpr StoredInt firstTime{"FirstTime"};
constexpr StoredInt gameMode{SettingKeys::gameMode};

/// How long the bar runs, in tenths of a second.
int timeCount() {
    const Globals& state = globals();
    // Without a profile or a known country the bar runs longest, 45 tenths or 4.5 seconds.
    // Otherwise it takes 1 second once the A/B setup is complete, and before that 3 seconds with
    // the A/B test enabled or 2 without.
    if (!state.userProfile || state.userProfile->country == UserProfile::unknownCountry) return 45;
    if (state.isABSetupCompleted) return 10;
    return state.isAbTestEnable ? 30 : 20;
}
}  // namespace

void SplashScript::onCreate() {
    kit::backdrop(node());
    kit::logo(node()).node().at(0, 330);
    kit::picture(node(), "dunes", 800).node().at(0, -390);
    fillImage = &kit::progressBar(node(), 680, 60);
    fillImage->node().parent()->at(0, -690);
    fillText = &kit::label(node(), "", kit::fontSize::body, kit::colors::softText);
    fillText->node().at(0, -780);
    // Created inactive; `appStartUpDoneDelegate` shows it to developers.
    consoleButton = &kit::iconButton(node(), "console", kit::icons::terminal)
                         .at(Anchor::TopRight, -kit::metrics::margin, -kit::metrics::margin)
                         .onClick(this, &SplashScript::OnBtnConsole)
                         .node()
                         .setActive(false);
    initBarUI(false);
}

void SplashScript::onStart() {
    DevValues();
    gameMode.set(GamePlayMode::NORMAL);
    Utillites::loadSettings();
    screens().SetCanvas(node());
    // A blocked game stops here: `startFill` stays false, so the bar stands still and no scene is
    // loaded.
    if (ScreensManager::isGameBlocked()) return;

    // Tied to this component, so that a late answer does not reach a splash that has been
    // unloaded.
    servicesPort().appStartUp(ownedBy(this, [this](int status) { appStartUpDoneDelegate(status); }));
    servicesPort().currentScene("SPLASH");
    GetDataFromInternet();
}

void SplashScript::DevValues() {
    const int variant = Globals::DebugABTest.get();
    // Accepts 0 to 2. Another value is logged and leaves the globals as they were; 0 turns both
    // switches off, 1 sets the first and 2 the second.
    if (variant < 0 || variant > 2) return logError("Invalid AB Test value");
    globals().OldColorUnlockLogic = variant == 1;
    globals().ZQMode = variant == 2;
    if (variant == 2) globals().pixelWeightage = 0.03f;
}

void SplashScript::appStartUpDoneDelegate(int status) {
    // A failed start-up is only logged, and the developer check follows all the same.
    if (status != Constants::Success) logInfo("App Startup failed");
    uiGlobals().isDeveloperUser = servicesPort().isDeveloper();
    consoleButton->setActive(uiGlobals().isDeveloperUser);
}

void SplashScript::GetDataFromInternet() {
    initBarUI(false);
    timer = 0;
    // The length is fixed here, so a profile that arrives while the bar runs does not change it.
    fillTime = static_cast<float>(timeCount()) / 10;
    startFill = true;
}

void SplashScript::initBarUI(bool isDone) {
    fillImage->fillAmount = isDone ? 1 : 0;
    fillText->setText(isDone ? "100%" : "0%");
}

void SplashScript::onUpdate() {
    if (!startFill) return;
    // Tested before the time is added, so the full bar is set one update before the load starts.
    // With `fillTime` 1 and `timer` at 0.99, a step of 0.02 is clamped to a full bar, and the next
    // update loads.
    if (timer >= fillTime) {
        // Cleared before the call so that the load is started once.
        startFill = false;
        return loadNextScene();
    }
    timer += clocks().deltaTime();
    fillImage->fillAmount = clamp01(timer / fillTime);
    // The cast drops the fraction and the format pads to two digits: a fill of 0.075 reads "07%".
    fillText->setText(fmt::format("{:02}%", static_cast<int>(fillImage->fillAmount * 100)));
}

void SplashScript::loadNextScene() {
    try {
        if (firstTime.get() == 0) firstTime.set(1);
        SceneLoadingManager::instance->LoadAllScenes();
    } catch (const std::exception& exception) {
        logError("LoadNextScreen Ex: {}:: stack trace: {}", exception.what(), callStackText());
        // Caught only to be logged; the exception goes on to the caller.
        throw;
    }
}

void SplashScript::OnBtnConsole() {
    screens().pushScreen(ScreenType::DevConsoleLog, {});
}

}  // namespace pellora

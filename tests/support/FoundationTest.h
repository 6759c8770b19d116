// The base of every test that needs the foundation running.
#pragma once

#include "engine/scene/Camera.h"
#include "foundation/core/EventBusManager.h"
#include "foundation/core/SchedulerManager.h"
#include "foundation/core/Singleton.h"
#include "foundation/dialogs/CommonDialogs.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/scenes/SceneLoadingManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/Globals.h"
#include "foundation/util/Utillites.h"
#include "foundation/widgets/FontManager.h"
#include "support/FakeServices.h"
#include "support/PlatformTest.h"

namespace pellora {

/// A screen that only notes what the stack does with it.
class FakeScreen : public Component, public IScreen {
public:
    std::any record;
    int inits = 0;
    int cleanUps = 0;
    int backKeys = 0;

    void Init(const std::any& data) override {
        record = data;
        ++inits;
    }
    void CleanUp() override { ++cleanUps; }
    void OnBtnBack() override { ++backKeys; }
};

/// The app as it stands after start-up, with fakes for everything below the foundation: the managers are
/// there, the profile is loaded, and an empty gameplay panel is shown.
class FoundationTest : public PlatformTest {
protected:
    FoundationTest() { startFoundation(); }

    /// Ends the app and starts it again on the same data folder.
    void restart(const EngineOptions& options = repeatableEngine()) {
        PlatformTest::restart(options);
        startFoundation();
    }

    /// Only as long as nothing else is connected in its place.
    static FakeServices& services() { return dynamic_cast<FakeServices&>(servicesPort()); }
    static UserProfile& profile() { return *globals().userProfile; }

    /// Changes what `shownScene` answers.
    void showPanel(SceneName name) const {
        SceneLoadingManager::instance->currentParent = scenes().create("panel").add<SceneParent>(name);
    }

    /// Makes pushes of that type open a small `FakeScreen`.
    static void fakeScreen(ScreenType type) { addScreen(smallScreen<FakeScreen>(type)); }
    /// Takes the place of any template of that type.
    static void addScreen(PrefabClass prefab) {
        screens().prefabsclass.insert(screens().prefabsclass.begin(), std::move(prefab));
    }
    /// The screen of that type, once it has been pushed.
    template <class Screen = FakeScreen>
    Screen& screenOf(ScreenType type) const {
        return *Handle<Node>(canvas->find(screenName(type)))->template get<Screen>();
    }

    /// Screens are pushed onto it.
    Handle<Node> canvas;

private:
    void startFoundation() {
        connectPort<ServicesPort, FakeServices>();
        connectPort<SpecialLogPort, FakeSpecialLog>();
        for (const SceneName name : {SceneName::Splash, SceneName::Home, SceneName::GamePlay}) {
            scenes().define(GetDescription(name), [](Node&) {});
        }
        Node& scene = scenes().loadNow(GetDescription(SceneName::GamePlay));

        Utillites::loadSettings();
        globals().userProfile = DatabaseManager::GetUserProfile();
        if (!globals().userProfile) {
            globals().userProfile = std::make_shared<UserProfile>();
            profile().populateDefaultValues();
        }

        addNamed<EventBusManager>(scene);
        addNamed<SchedulerManager>(scene);
        addNamed<HapticFeedbackManager>(scene);
        addNamed<SoundManager>(scene);
        addNamed<FontManager>(scene);
        addNamed<SceneLoadingManager>(scene);
        canvas = scene.addChild("Canvas").add<Canvas>().node();
        addNamed<ScreensManager>(scene, commonDialogs()).SetCanvas(*canvas);
        showPanel(SceneName::GamePlay);
    }
};

}  // namespace pellora

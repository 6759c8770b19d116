/*
 * Assembles the game in one constructor: the platform is opened on the data folder, the services,
 * session and devtools are linked, and the scenes are defined before the splash is loaded. The
 * engine is a member, so it exists before any of this and is destroyed again if a step throws.
 */
#include "app/App.h"

#include "app/ports/Links.h"
#include "app/scenes/AppScenes.h"
#include "engine/audio/Audio.h"
#include "engine/core/Assets.h"
#include "engine/input/Input.h"
#include "engine/kit/Frames.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "foundation/scenes/SceneName.h"
#include "platform/Notices.h"
#include "platform/Platform.h"
#include "platform/device/Clipboard.h"

namespace pellora {

App::App(const AppOptions& options) : engine_(options.engine) {
    requireAssets();
    platform::open({.dataDir = options.dataDir, .scripted = options.scripted});
    platform::notices().add(appOwner(), kit::toast);
    input().readClipboard = [] { return platform::clipboard().text(); };
    if (!options.scripted) audio().openDevice();
    camera().background = kit::colors::skyTop;

    linkServices();
    linkSession();
    linkDevtools();

    // Scenes are found by the enum's text, so defining and loading must both go through
    // `GetDescription`.
    scenes().define(GetDescription(SceneName::Splash), buildSplashScene);
    scenes().define(GetDescription(SceneName::Home), buildHomeScene);
    scenes().define(GetDescription(SceneName::GamePlay), buildGameScene);
    scenes().loadNow(GetDescription(SceneName::Splash));
}

}  // namespace pellora

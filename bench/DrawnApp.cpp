#include "DrawnApp.h"

#include "ThreadTime.h"
#include "engine/input/Input.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Scenes.h"
#include "foundation/scenes/SceneLoadingManager.h"
#include "session/SessionEvents.h"
#include "session/tutorial/TutorialManager.h"

namespace pellora {

namespace {
constexpr int framesToRest = 120;

Vec2 screenPointOf(std::string_view control) {
    std::vector<PlacedNode> placed;
    collectDrawOrder(placed);
    const auto topmost = std::find_if(placed.rbegin(), placed.rend(), [control](const PlacedNode& one) {
        return one.node->name == control && !one.visibleBounds().empty();
    });
    if (topmost == placed.rend()) throw std::runtime_error(fmt::format("No control named {}", control));
    return topmost->visibleBounds().centre();
}
}  // namespace

DrawnApp::DrawnApp() : app_({.dataDir = folder_.path(), .engine = repeatableEngine(), .scripted = true}) {
    setLogEcho(false);
    TutorialManager::setVisualTutorialCompleted(true);
    setFirstLineCleared();
    const auto drawsHome = [this] {
        draw();
        return shownScene() == SceneName::Home;
    };
    if (!runUntil(drawsHome)) throw std::runtime_error("No home screen");
    for (int i = 0; i < framesToRest; ++i) frame();
}

void DrawnApp::draw() {
    renderer_.draw();
    renderer_.present();
}

double DrawnApp::frame() {
    const double start = threadMilliseconds();
    app_.engine().step();
    draw();
    return threadMilliseconds() - start;
}

FrameTimes DrawnApp::open(std::string_view control) {
    const Vec2 point = screenPointOf(control);
    FrameTimes times;
    input().feedPointerDown(point);
    times.add(frame());
    input().feedPointerUp(point);
    while (times.count < framesToRest) times.add(frame());
    return times;
}

}  // namespace pellora

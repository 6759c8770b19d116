#include "platform/SystemOverlay.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Tween.h"

namespace pellora::platform {

namespace {
constexpr float fadeInSeconds = 0.15f;
/// Something must show from the first frame, since nothing at alpha 0 can be tapped.
constexpr float firstAlpha = 0.3f;
}  // namespace

SystemOverlay& SystemOverlay::open(std::string name, Action onBack) {
    Node& canvas = scenes().createPersistent(std::move(name)).add<Canvas>(Canvas::system).node();
    canvas.alpha = firstAlpha;
    tween::alpha(canvas, 1, fadeInSeconds).realTime();
    input().capture(canvas, std::move(onBack));
    engine().setFocused(false);
    return canvas.add<SystemOverlay>();
}

void SystemOverlay::close() {
    node().setActive(false).destroy();
    if (!engine().paused()) engine().setFocused(true);
}

// The game is handed the focus whenever its window gets it.
void SystemOverlay::onUpdate() {
    engine().setFocused(false);
}

}  // namespace pellora::platform

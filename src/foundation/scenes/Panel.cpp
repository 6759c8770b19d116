#include "foundation/scenes/Panel.h"

#include "engine/kit/Kit.h"
#include "foundation/widgets/AnimatorHelperScript.h"
#include "foundation/widgets/FontInitializer.h"

namespace pellora {

namespace {
constexpr float showSeconds = 0.45f;
constexpr float hideSeconds = 0.22f;
}  // namespace

SceneParent& addPanel(Node& scene, SceneName name) {
    auto& panel = scene.addChild("panel").add<SceneParent>(name);
    kit::backdrop(panel.node().addChild("behind").add<Canvas>(Canvas::behindWorld).node());
    panel.mainCanvas = panel.node().addChild("Canvas").add<Canvas>().node();
    panel.mainCanvas->add<FontInitializer>();
    return panel;
}

void animatePanel(SceneParent& panel, const std::function<void(float)>& pose) {
    auto& helper = panel.node().add<AnimatorHelperScript>();
    const std::string prefix = panel.sceneName == SceneName::Home ? "Home" : "GameHud";
    helper.animator->define(prefix + "Show").track(0, showSeconds, {Ease::OutBack, 0.7f}, pose);
    helper.animator->define(prefix + "Hide")
        .track(0, hideSeconds, Ease::InSine, [pose](float t) { pose(1 - t); })
        .event(hideSeconds, [&helper] { helper.OnFunctionCall(0); });
    panel.onEnableAnimations = {helper};
}

}  // namespace pellora

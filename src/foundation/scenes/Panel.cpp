#include "foundation/scenes/Panel.h"

#include "engine/kit/Kit.h"
#include "foundation/widgets/AnimatorHelperScript.h"
#include "foundation/widgets/FontInitializer.h"

namespace pellora {

namespace {
constexpr float showSeconds = 0.45f;
constexpr float hideSeconds = 0.22f;
/// The board switches its cells off over 22 frames before the game panel may go; the game fades out for a
/// little longer, so that the next panel follows its last frame rather than an empty sky.
constexpr float gameHideSeconds = 0.4f;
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
    const bool isHome = panel.sceneName == SceneName::Home;
    const std::string prefix = isHome ? "Home" : "GameHud";
    const float hiding = isHome ? hideSeconds : gameHideSeconds;
    helper.animator->define(prefix + "Show").track(0, showSeconds, {Ease::OutBack, 0.7f}, pose);
    helper.animator->define(prefix + "Hide")
        .track(0, hiding, Ease::InSine, [pose](float t) { pose(1 - t); })
        .event(hiding, [&helper] { helper.OnFunctionCall(0); });
    panel.onEnableAnimations = {helper};
    panel.poseShown = [pose] { pose(1); };
}

}  // namespace pellora

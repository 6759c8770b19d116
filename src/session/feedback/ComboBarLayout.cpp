/*
 * Builds the whole node tree of the combo bar in one pass: a glow down both sides of the canvas,
 * bolts to fit round a widget elsewhere, and a bar with its layers and a heart. Each layer keeps
 * an image together with the frames that it plays, so playing it later needs no search through the
 * nodes. The reset closes the build because it may touch any of the pointers set before it.
 */
#include "engine/kit/Kit.h"
#include "session/feedback/ComboBarAnimController.h"
#include "session/feedback/HighlightArt.h"

namespace pellora {

namespace {
constexpr Vec2 barSize{560, 56};
constexpr float barY = 630;
constexpr float heartSize = 120;

constexpr float sideGlowWidth = 36;
constexpr float sideGlowSeconds = 0.4f;

Animator& buildSideGlow(Node& canvas) {
    Node& glow = canvas.addChild("GlowAnimation").stretch();
    glow.alpha = 0;
    for (const Anchor side : {Anchor::Left, Anchor::Right}) {
        glow.addChild("side").anchor(side).stretchY().sized(sideGlowWidth, 0).add<Image>(kit::colors::pink);
    }
    auto& animator = glow.add<Animator>();
    animator.define("SideGlow")
        .track(0, sideGlowSeconds, Ease::OutSine, [&glow](float t) { glow.alpha = t; })
        .then(sideGlowSeconds, sideGlowSeconds, Ease::InSine, [&glow](float t) { glow.alpha = 1 - t; });
    return animator;
}
}  // namespace

void ComboBarAnimController::onCreate() {
    Singleton::onCreate();
    const auto layer = [](Node& holder, Frames sprites, Color tint) {
        // The first picture is read before the list is moved into the layer, so `sprites` must not
        // be empty.
        Image& image = holder.add<Image>(sprites.front(), tint);
        return Layer{&image, std::move(sprites)};
    };
    GlowAnimation = &buildSideGlow(node());
    boardElectricSpark =
        layer(node().addChild("boardElectricSpark"), highlightArt::boltFrame(), kit::colors::cyan);

    Node& bar = node().addChild("bar").at(0, barY).sized(barSize.x, barSize.y);
    glowInBar = &kit::card(bar, "glowInBar", ShapeStyle::round).node().stretch();
    fillbar = layer(bar.addChild("fillbar").stretch(), highlightArt::barFill(), kit::colors::pink);
    bubble = layer(bar.addChild("bubbleImg").stretch(), highlightArt::bubbles(), kit::colors::text);
    effect = layer(bar.addChild("effectImg").stretch(), highlightArt::barGlint(), kit::colors::text);
    electricSpark =
        layer(bar.addChild("electricSparkImg").stretch(), highlightArt::bolt(), kit::colors::cyan);
    comboTxt = &kit::label(bar, "", kit::fontSize::small);

    // Half the bar's width to the left, -280, so the heart sits over the bar's end.
    Node& heartHolder = bar.addChild("heartImage").at(-barSize.x / 2, 0).sized(heartSize, heartSize);
    heart = layer(heartHolder, highlightArt::heart(), Color::white());
    heartBeatSprites = highlightArt::heartBeat();
    ResetComboBar();
}

}  // namespace pellora

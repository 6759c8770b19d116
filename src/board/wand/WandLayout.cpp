#include "board/wand/WandLayout.h"

#include "engine/kit/Kit.h"

namespace pellora {

namespace {
constexpr float markerSize = 170;
constexpr float swatchSize = 104;
constexpr float swatchWidth = 22;

/// The panel covers the tray and the power-up buttons.
constexpr Vec2 panelSize{850, 380};
constexpr float panelY = -554;
constexpr float titleY = 122;
constexpr float hintY = 52;
constexpr float actionY = -78;
constexpr Vec2 useButtonSize{440, 140};
constexpr float closeInset = 22;

/// A line across the panel.
Node& caption(Node& panel, std::string text, float y, float size, Color color) {
    const float width = panelSize.x - 2 * kit::metrics::margin;
    return kit::label(panel, std::move(text), size, color).node().at(0, y).sized(width, 0);
}
}  // namespace

Graphic& buildWandMarker(Node& parent) {
    Node& marker = parent.addChild("hammerTarget").sized(markerSize, markerSize);
    Node& ring = marker.addChild("swatch").sized(swatchSize, swatchSize);
    auto& swatch = ring.add<Shape>(Color::white().withAlpha(0), ShapeStyle::round);
    swatch.borderWidth = swatchWidth;
    kit::picture(marker, "board/target", markerSize);
    return swatch;
}

WandParts layOutWand(Node& root) {
    root.add<Image>(Color::clear()).blocksPointer = true;

    Node& panel = kit::panel(root, "hammerUIParent").node().at(0, panelY).sized(panelSize.x, panelSize.y);
    caption(panel, "MAGIC WAND", titleY, kit::fontSize::heading, kit::colors::text);
    caption(panel, "Pick a color to make it vanish", hintY, kit::fontSize::small, kit::colors::softText);
    Node& noTarget =
        caption(panel, "Drag the target onto some sand", actionY, kit::fontSize::body, kit::colors::gold);
    auto& use =
        kit::button(panel, "use", kit::Tone::Go).sized(useButtonSize.x, useButtonSize.y).at(0, actionY);
    use.icon(kit::icons::wand).label("USE");
    auto& close =
        kit::iconButton(panel, "close", kit::icons::close).at(Anchor::TopRight, -closeInset, -closeInset);

    Graphic& swatch = buildWandMarker(root);
    Node& effect = root.addChild("WandEffect").setActive(false);
    return {.hammerUIParent = panel,
            .UseButton = use.control(),
            .CloseButton = close.control(),
            .noValidTargetText = noTarget,
            .hammerTarget = *swatch.node().parent(),
            .hammerBGSprite = swatch,
            .WandEffect = effect,
            .wandAnimator = buildWandAnimation(effect),
            .explosionEffectImage = buildWandBurst(effect)};
}

}  // namespace pellora

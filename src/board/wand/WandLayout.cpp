/*
 * Builds the wand's nodes under one root: an invisible image that blocks the pointer, the panel
 * with its texts and buttons, the marker, and an inactive node with the swing and the burst. The
 * parts are returned as references for the power-up to drive, so the root has to outlive them.
 */
#include "board/wand/WandLayout.h"

#include "board/wand/PowerUpPanel.h"
#include "engine/kit/Kit.h"

namespace pellora {

namespace {
constexpr float markerSize = 170;
constexpr float swatchSize = 104;
constexpr float swatchWidth = 22;

constexpr float hintY = 52;
constexpr float actionY = -78;
constexpr Vec2 useButtonSize{440, 140};
}  // namespace

// The ring is a child of the marker, so moving the marker carries ring and crosshairs along.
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

    const PowerUpPanel panel = buildPowerUpPanel(root, "hammerUIParent", "MAGIC WAND");
    panel.addCaption("Pick a color to make it vanish", hintY, kit::fontSize::small, kit::colors::softText);
    // This hint and the USE button share `actionY` and overlap, so only one of them should be
    // active at a time.
    Node& noTarget =
        panel.addCaption("Drag the target onto some sand", actionY, kit::fontSize::body, kit::colors::gold);
    auto& use =
        kit::button(panel.node, "use", kit::Tone::Go).sized(useButtonSize.x, useButtonSize.y).at(0, actionY);
    use.icon(kit::icons::wand).label("USE");

    Graphic& swatch = buildWandMarker(root);
    Node& effect = root.addChild("WandEffect").setActive(false);
    // Braced initialisers run in order, so the wand is added to the effect node before the burst.
    return {.hammerUIParent = panel.node,
            .UseButton = use.control(),
            .CloseButton = panel.close,
            .noValidTargetText = noTarget,
            .hammerTarget = *swatch.node().parent(),
            .hammerBGSprite = swatch,
            .WandEffect = effect,
            .wandAnimator = buildWandAnimation(effect),
            .explosionEffectImage = buildWandBurst(effect)};
}

}  // namespace pellora

/*
 * Prepares a hidden palette strip and, on the first Control+M, shows it with a named swatch for
 * each sand colour value.
 */
#include "devtools/utilities/BoardTileCreation.h"

#include <utility>

#include "board/ports/BoardSessionPort.h"
#include "engine/input/Input.h"
#include "engine/kit/Kit.h"

namespace pellora {

namespace {
constexpr float swatchSize = 72;
constexpr float swatchGap = 14;
}  // namespace

void BoardTileCreation::onCreate() {
    colorSelectionParent = &kit::panel(node(), "palette").node().setActive(false);
    auto& layout = colorSelectionParent->sized(0, 2 * swatchSize).add<HorizontalLayout>(swatchGap);
    layout.padding = Insets::all(kit::metrics::margin);
    layout.fitContent = true;
}

void BoardTileCreation::onUpdate() {
    if (input().keyPressed(Key::M, /*control=*/true)) EnableCreation();
}

void BoardTileCreation::EnableCreation() {
    // The exchange sets the flag and returns its old value, so the first call goes on and later
    // ones stop here. Without it, each key press would add another set of swatches.
    if (std::exchange(isCreationEnabled, true)) return;
    colorSelectionParent->setActive(true);
    // The bound is inclusive, so sandColorCount + 1 swatches are made, from value 0 up to
    // sandColorCount itself.
    for (int value = 0; value <= sandColorCount; ++value) {
        const auto sand = static_cast<SandColor>(value);
        colorSelectionParent->addChild(std::string(nameOf(sand)))
            .sized(swatchSize, swatchSize)
            .add<Shape>(boardSession().GetBaseColorFromEnum(sand), swatchGap);
    }
}

}  // namespace pellora

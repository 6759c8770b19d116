#include "board/piece/TraySlot.h"

#include <fmt/core.h>

#include "board/piece/InputManager.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Shape.h"
#include "engine/scene/Collider.h"

namespace pellora {

namespace {
// World units.
constexpr Vec2 slotSize{1.42f, 1.02f};
constexpr float slotPitch = 1.51f;
constexpr float slotRadius = 0.16f;
constexpr float handSize = 0.9f;
/// Puts the fingertip on the middle of the piece.
constexpr Vec2 handOffset{0.12f, -0.42f};

/// A dragged piece passes over the board and the other slots.
constexpr int pieceSortOrder = 10;
}  // namespace

TraySlotParts buildTraySlot(Node& tray, int dockId) {
    Node& slot = tray.addChild(fmt::format("slot{}", dockId)).sized(slotSize.x, slotSize.y);
    slot.at((static_cast<float>(dockId) - (traySlotCount - 1) / 2.0f) * slotPitch, 0);
    auto& backing = slot.add<Shape>(Color::white(), slotRadius);

    Node& holder = slot.addChild("piece");
    holder.sortOrder = pieceSortOrder;
    auto& piece = holder.add<Piece2D>(dockId, slot);
    piece.hand = holder.addChild("hand").at(handOffset.x, handOffset.y).sized(handSize, handSize);
    piece.hand->setActive(false).add<Image>(Sprite::art("board/hand"));

    slot.add<Collider>();
    slot.add<Slot>(piece);
    if (!InputManager::existing()) tray.addChild("InputManager").add<InputManager>();
    return {backing, piece};
}

}  // namespace pellora

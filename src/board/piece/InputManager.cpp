/*
 * Turns pointer presses into calls on the tray piece under the pointer, and remembers its slot so
 * that the release reaches the same piece.
 */
#include "board/piece/InputManager.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "foundation/screens/ScreensManager.h"

namespace pellora {

Vec2 InputManager::GetWorldToScreenPosition(Vec2 worldPoint) {
    return camera().worldToScreen(worldPoint);
}

Vec2 InputManager::GetWorldPositionFromMouse(Vec2 screenPoint) {
    return camera().screenToWorld(screenPoint);
}

void InputManager::onUpdate() {
    if (!input().pointerPressed() && !input().pointerReleased()) return;
    if (screens().stackCount() > 0 && screens().GetCurrentScreenType() != ScreenType::DiamondsAnimScreen)
        return;

    // The press is handled first, so a press and release within one frame still reach the piece as
    // a pair.
    if (input().pointerPressed()) press();
    // The slot is cleared before `PointerUp` runs, so one press gets at most one release.
    if (input().pointerReleased() && activeSlot) std::exchange(activeSlot, nullptr)->piece2D->PointerUp();
}

void InputManager::press() {
    const Collider* hit = colliderAt(GetWorldPositionFromMouse(input().pointerPosition()));
    Slot* slot = hit ? hit->node().get<Slot>() : nullptr;
    if (!slot) return;
    activeSlot = slot;
    slot->piece2D->PointerDown();
}

}  // namespace pellora

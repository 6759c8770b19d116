// From the pointer to the tray pieces.
#pragma once

#include "board/piece/Piece2D.h"
#include "foundation/core/Singleton.h"

namespace pellora {

/// Marks a node with a collider as the tray slot of that piece.
class Slot : public Component {
public:
    explicit Slot(Piece2D& piece) : piece2D(piece) {}

    Handle<Piece2D> piece2D;
};

/// Presses the piece of the slot under the pointer, and releases it wherever the pointer goes up.
/// It rests while a screen other than the gem animation is on top.
class InputManager : public Singleton<InputManager> {
public:
    static Vec2 GetWorldToScreenPosition(Vec2 worldPoint);
    static Vec2 GetWorldPositionFromMouse(Vec2 screenPoint);

private:
    void onUpdate() override;
    void press();

    Handle<Slot> activeSlot;
};

}  // namespace pellora

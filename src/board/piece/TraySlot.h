#pragma once

#include "board/piece/Piece2D.h"

namespace pellora {

inline constexpr int traySlotCount = 3;

struct TraySlotParts {
    /// The slot's backing, to be tinted with the theme's `dockData`.
    Graphic& slotBGImage;
    /// At rest its local position is zero.
    Piece2D& piece;
};

/// Builds slot `dockId` (0 to 2, from the left) in its place in a row that is centred on `tray`, a node in
/// the world. The `InputManager` is made too, if there is none yet.
TraySlotParts buildTraySlot(Node& tray, int dockId);

}  // namespace pellora

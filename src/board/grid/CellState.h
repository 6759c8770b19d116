#pragma once

#include <cstdint>

namespace pellora {

enum class CellState : std::uint8_t {
    /// No settled grain. The grains of a piece that has not landed sit in such cells too.
    Empty = 0,
    Occupied = 1,
    /// An obstacle that does not fall.
    Blocked = 2,
    /// Being swept away; an obstacle until the clear empties it.
    Destroying = 3,
};

}  // namespace pellora

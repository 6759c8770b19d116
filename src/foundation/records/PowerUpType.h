// The kinds of power-up; also their item numbers in the inventory.
#pragma once

namespace pellora {

enum class PowerUpType { Hammer, Rotate, Shuffle };

}  // namespace pellora

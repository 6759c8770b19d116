#pragma once

#include "engine/scene/Node.h"

namespace pellora {

/// Confetti over the whole of `canvas`, inactive. Each activation fires it from both sides, and it rains on
/// until the node is deactivated.
Node& buildConfetti(Node& canvas);

}  // namespace pellora

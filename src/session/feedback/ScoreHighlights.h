#pragma once

#include "engine/scene/Node.h"

namespace pellora {

/// Builds the combo counter, the combo bar, the praise text and the glows of the score, all at rest, on a
/// node that covers `canvas`. The glows go behind `scoreBar`'s children, at its size.
Node& buildScoreHighlights(Node& canvas, Node& scoreBar);

}  // namespace pellora

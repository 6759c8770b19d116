#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/HitTest.h"

namespace pellora {

class Text;

/// What a player sees at one moment. Valid until the next frame.
class Sight {
public:
    Sight();

    /// Back to front.
    const std::vector<PlacedNode>& visible() const { return visible_; }
    /// A point in the visible part of the node where a press would give a hit that `accepts`.
    std::optional<Vec2> pointOn(const Node& node,
                                const std::function<bool(const PointerHit&)>& accepts) const;
    /// A point where a press would reach the node itself.
    std::optional<Vec2> pointOn(const Node& node) const;
    /// Whether the control on the node would answer a tap.
    bool isTappable(const Node& node) const;

private:
    std::vector<PlacedNode> drawOrder_;
    std::vector<PlacedNode> visible_;
};

/// The words on the node, on one line; empty without a text, for an icon and for a text too faint to read.
std::string wordsOn(const Node& node, float inheritedAlpha = 1);

/// The name in a target of the form "#name".
std::optional<std::string_view> nameIn(std::string_view target);

}  // namespace pellora

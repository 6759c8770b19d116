#pragma once

#include "engine/scene/Node.h"

namespace pellora {

/// Keeps its node as wide as the scroll view above it.
class UpdateScrollRectChildWidth : public Component {
private:
    void onEnable() override;
    void onLateUpdate() override { matchWidth(); }

    void matchWidth() const;

    Handle<Node> _scrollRectRectTransform;
};

}  // namespace pellora

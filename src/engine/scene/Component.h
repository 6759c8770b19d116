#pragma once

#include "engine/core/Owner.h"

namespace pellora {

class Node;

/// Behaviour attached to a node by `Node::add`; it lives exactly as long as the node. The constructor runs
/// before it is attached, so work that needs `node()` belongs in `onCreate`.
/// An exception in a hook is logged and ends only that call.
class Component : public Owner {
public:
    virtual ~Component() = default;

    Node& node() const { return *node_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on a node that is active with all its ancestors.
    bool live() const { return live_; }

protected:
    /// At once inside `Node::add`, also on an inactive node.
    virtual void onCreate() {}
    /// Whenever it becomes live; the first time right after `onCreate`.
    virtual void onEnable() {}
    /// Once, before its first `onUpdate`.
    virtual void onStart() {}
    /// Each frame while live, in the order in which the components were made.
    virtual void onUpdate() {}
    /// After all updates, sequences and tweens of the frame.
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    /// Everything that is destroyed along with it can still be reached from here.
    virtual void onDestroy() {}
    /// These three reach live components only.
    virtual void onPause(bool /*paused*/) {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onQuit() {}

private:
    friend class Engine;
    friend class Node;
    friend class Scenes;

    void refreshLive();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
};

}  // namespace pellora

/*
 * Keeps the scene tree and the life cycle of the components on it. Each node caches whether it is
 * active with all its ancestors, and changes of activity or parent refresh that cache down the
 * tree before the components' enable and disable hooks run. Destruction has two steps: `destroy`
 * only queues the node with the scenes, and `destroyNow` later runs the hooks and frees it.
 */
#include "engine/scene/Node.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace pellora {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refreshLive();
}

void Component::refreshLive() {
    const bool live = created_ && enabled_ && node_->activeInTree();
    // Hooks run only on a real change, so enabling twice calls `onEnable` once.
    if (live == live_) return;
    live_ = live;
    guarded([this] { live_ ? onEnable() : onDisable(); });
}

Node::~Node() {
    // Children go before this node's own components, which are then removed last to first.
    for (const Node* child : children_) delete child;
    while (!components_.empty()) components_.pop_back();
}

Node& Node::addChild(std::string childName) {
    Node& child = *children_.emplace_back(new Node(std::move(childName)));
    child.parent_ = this;
    // Without this, components added under an inactive parent would come to life at once.
    child.activeInTree_ = activeInTree_;
    return child;
}

void Node::setParent(Node& newParent) {
    // The root cannot be moved, and a node cannot go under itself or its own descendants, which
    // would make a loop.
    if (!parent_ || newParent.isUnder(*this)) throw std::logic_error("Cannot move " + name + " there");
    std::erase(parent_->children_, this);
    parent_ = &newParent;
    parent_->children_.push_back(this);
    refreshActive();
}

void Node::setParentInPlace(Node& newParent) {
    // Read before the move, since the new parent changes the result. The local rotation is left as
    // it is.
    const Transform before = worldTransform();
    setParent(newParent);
    setWorldPosition(before.origin);
    if (const Transform outer = newParent.worldTransform(); !outer.flat())
        scale = before.scale() / outer.scale();
}

int Node::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index counts places with the node already taken out, so the list's size now means the
    // last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::bringToFront() {
    if (parent_) setSiblingIndex(static_cast<int>(parent_->children_.size()));
}

bool Node::isUnder(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isUnder(ancestor));
}

Node* Node::find(std::string_view wanted) const {
    for (Node* child : children_) {
        if (child->name == wanted) return child;
        if (Node* match = child->find(wanted)) return match;
    }
    return nullptr;
}

void Node::destroy() {
    // A second call must not queue the node again.
    if (doomed_) return;
    doomed_ = true;
    scenes().doomed_.emplace_back(this);
}

void Node::destroyChildren() {
    // Walks a copy, because the disable hooks may change the list of children.
    for (Node* child : std::vector(children_)) child->setActive(false).destroy();
}

void Node::destroyNow() {
    setActive(false);
    // Inactive components are included, so those that were never live get `onDestroy` too. They
    // all still exist at this point; deletion follows after the last hook.
    for (Component* component : getAllInChildren<Component>(true)) {
        guarded([component] { component->onDestroy(); });
    }
    std::erase(parent_->children_, this);
    delete this;
}

Node& Node::setActive(bool active) {
    active_ = active;
    refreshActive();
    return *this;
}

void Node::refreshActive() {
    // All flags first and then the hooks, which may change the tree.
    std::vector<Component*> affected;
    markActive(affected);
    for (Component* component : affected) component->refreshLive();
}

void Node::markActive(std::vector<Component*>& affected) {
    const bool active = active_ && (!parent_ || parent_->activeInTree_);
    // Nothing below can change either, so the walk stops here.
    if (active == activeInTree_) return;
    activeInTree_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (Node* child : children_) child->markActive(affected);
}

Component& Node::attach(std::unique_ptr<Component> owned) {
    Component& component = *components_.emplace_back(std::move(owned));
    component.node_ = this;
    // Registered before `onCreate`, so components made inside that hook come later in the update
    // order.
    scenes().components_.emplace_back(component);
    guarded([&] { component.onCreate(); });
    // Until this is set `refreshLive` keeps the component from going live, so `onEnable` cannot
    // run in the middle of `onCreate`.
    component.created_ = true;
    // A duplicate that destroyed itself on creation never comes to life.
    if (doomed_) component.enabled_ = false;
    component.refreshLive();
    return component;
}

void Node::visitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const {
    if (!includeInactive && !activeInTree_) return;
    for (const auto& component : components_) visit(*component);
    for (const Node* child : children_) child->visitComponents(includeInactive, visit);
}

}  // namespace pellora

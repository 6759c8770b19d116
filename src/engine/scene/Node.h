#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace pellora {

/// Nine places in a rectangle, numbered row by row.
enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 anchorPoint(Anchor anchor);

/// One object of the scene tree: a rectangle with a transform, components and children.
/// Under a `Canvas` its units are canvas units and its world position is its screen point; elsewhere both are
/// world units. It scales and turns about its centre, which is also its children's origin.
class Node : public Owner {
public:
    explicit Node(std::string name) : name(std::move(name)) {}
    ~Node();

    std::string name;
    Vec2 scale{1, 1};
    /// Degrees, counter-clockwise.
    float rotation = 0;

    // These five hold for the node with everything under it.

    /// At 0 nothing is drawn or hit.
    float alpha = 1;
    /// Off: controls ignore the pointer but still shield what lies behind them.
    bool interactable = true;
    /// Off: the pointer passes through.
    bool blocksPointer = true;
    /// On: nothing is drawn or hit outside this node's rectangle.
    bool masks = false;
    /// Higher orders are drawn later; within one order the tree decides. Unset, it is the parent's.
    std::optional<int> sortOrder;

    // The tree.

    Node& addChild(std::string childName);
    Node* parent() const { return parent_; }
    /// Back to front. Do not add, move or reorder children while walking this list.
    const std::vector<Node*>& children() const { return children_; }
    /// Makes it the last child of `newParent`, keeping its local values.
    void setParent(Node& newParent);
    /// The same, keeping its position and scale in the world.
    void setParentInPlace(Node& newParent);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void bringToFront();
    /// True for `ancestor` itself too.
    bool isUnder(const Node& ancestor) const;
    /// The first node of that name below this one, depth first, active or not.
    Node* find(std::string_view wanted) const;

    /// Takes effect at the end of the frame; until then the node and its handles stay usable.
    void destroy();
    /// Hides the children at once and destroys them.
    void destroyChildren();
    bool doomed() const { return doomed_; }

    bool activeSelf() const { return active_; }
    /// Active with all its ancestors.
    bool activeInTree() const { return activeInTree_; }
    Node& setActive(bool active);

    // Components.

    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The first component that is a T (a component class or an interface), or null.
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T* getInParents() const {
        T* match = get<T>();
        return match || !parent_ ? match : parent_->getInParents<T>();
    }

    /// Every T on this node and below it, depth first.
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        visitComponents(includeInactive, [&](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) matches.push_back(match);
        });
        return matches;
    }

    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        const std::vector<T*> matches = getAllInChildren<T>(includeInactive);
        return matches.empty() ? nullptr : matches.front();
    }

    // Layout. These chain: `node.anchor(Anchor::TopLeft).at(40, -40).sized(300, 90)`.

    /// Pins that place of the node to the same place of its parent, ending any stretch. The default is
    /// Centre.
    Node& anchor(Anchor place);
    /// Pins another place of the node to the anchor; call it after `anchor`.
    Node& pivot(Anchor place);
    /// The offset from the anchor. It ends nothing, so on a stretched axis it shifts the node.
    Node& at(float x, float y);
    /// Leaves a stretched axis alone.
    Node& sized(float width, float height);
    /// Follows the parent's edges at these distances.
    Node& stretch(Insets insets = {});
    Node& stretchX(float left = 0, float right = 0);
    Node& stretchY(float top = 0, float bottom = 0);
    /// The general form: the edges follow these shares (0..1) of the parent's rectangle.
    Node& span(Vec2 minShare, Vec2 maxShare, Insets insets = {});
    /// Takes over the other node's anchors, pivot, offset and size.
    Node& placeLike(const Node& other);

    Vec2 offset() const { return offset_; }
    Vec2 size() const;
    /// Its rectangle in its own space.
    Rect rect() const { return Rect::centred({0, 0}, size()); }

    // Transform.

    /// Its centre, seen from the parent's centre.
    Vec2 localPosition() const;
    void setLocalPosition(Vec2 position);
    Vec2 worldPosition() const { return worldTransform().origin; }
    void setWorldPosition(Vec2 position);
    Transform localTransform() const { return Transform::from(localPosition(), scale, rotation); }
    Transform worldTransform() const;
    /// The upright rectangle around it in the world.
    Rect worldBounds() const { return worldTransform().bounds(rect()); }

private:
    friend class Scenes;

    Component& attach(std::unique_ptr<Component> component);
    void visitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const;
    void spanAxis(int axis, float minShare, float maxShare, float minInset, float maxInset);
    void refreshActive();
    void markActive(std::vector<Component*>& affected);
    void destroyNow();

    Node* parent_ = nullptr;
    /// Owned: deleted with this node.
    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 offset_{0, 0};
    /// How far uneven insets move its centre.
    Vec2 insetShift_{0, 0};
    /// The size beyond what the anchors span.
    Vec2 extraSize_{0, 0};
    bool active_ = true;
    bool activeInTree_ = true;
    bool doomed_ = false;
};

/// A recipe for an object: it builds a fresh copy under `parent`.
using Template = std::function<Node&(Node& parent)>;

/// The template of a node that stretches over its parent and carries one T.
template <class T>
Template templateOf(std::string name) {
    return [name = std::move(name)](Node& parent) -> Node& {
        return parent.addChild(name).stretch().template add<T>().node();
    };
}

}  // namespace pellora

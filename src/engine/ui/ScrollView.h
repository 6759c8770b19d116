#pragma once

#include "engine/ui/Control.h"

namespace pellora {

/// The values index a `Vec2`.
enum class Axis { Horizontal, Vertical };

/// Masks its node and lets the player drag, fling and wheel the content behind it. A drag that begins on a
/// control in the content is taken over once it is clearly a drag.
class ScrollView : public Control {
public:
    explicit ScrollView(Axis axis = Axis::Vertical) : axis_(axis) {}

    /// Canvas units for one notch of the wheel.
    static constexpr float wheelStep = 140;

    /// Raised at the end of each frame in which the content moved or changed its length.
    Event<> onScroll;

    /// Pinned to the top (or left) and as wide (or high) as the view. Give it its length with `sized`, or
    /// with a layout that fits its content.
    Node& content() const { return *content_; }
    Axis axis() const { return axis_; }
    /// Makes `thumb` show, along its parent, which part is in view. It is hidden while everything fits.
    void setBar(Node& thumb) { thumb_ = thumb; }

    /// Canvas units from the start; beyond 0..`maxOffset` while an end is stretched.
    float offset() const;
    float maxOffset() const;
    /// These three stop the movement and keep within the ends.
    void setOffset(float offset);
    /// Brings a node of the content to the middle of the view.
    void centreOn(const Node& target);
    float normalizedPosition() const;
    /// The offset that would put a node of the content in the middle of the view.
    float offsetCentring(const Node& target) const;

    /// Gliding, or springing back from an end.
    bool moving() const;
    void stopMovement() { velocity_ = 0; }

private:
    friend class PointerRouter;

    void onCreate() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void handleDown(const PointerEvent& event) override;
    void handleDrag(const PointerEvent& event) override;
    void handleUp(const PointerEvent& event) override;

    void turnWheel(float notches);
    /// Too fast for a press to mean anything but "stop".
    bool racing() const;
    void glide();
    void moveContent(float offset);
    /// The part of a vector that runs towards a greater offset.
    float along(Vec2 vector) const { return axis_ == Axis::Vertical ? vector.y : -vector.x; }
    float lengthOf(const Node& box) const { return box.size()[static_cast<int>(axis_)]; }
    /// How far the offset lies beyond the nearer end; negative before the start.
    float overshoot() const;
    void placeThumb();

    Axis axis_;
    Node* content_ = nullptr;
    Handle<Node> thumb_;
    bool dragging_ = false;
    /// Canvas units a second.
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
    float reportedOffset_ = 0;
    float reportedMaxOffset_ = 0;
};

}  // namespace pellora

/*
 * Moves a content node behind a mask and reads the scroll offset back from that node's position,
 * so there is no second copy to keep in step. During a press, drags move the content at once and
 * `onUpdate` smooths them into a velocity. After the release `onUpdate` glides on with that
 * velocity and springs back from beyond an end. `onLateUpdate` then places the thumb and reports
 * changes.
 */
#include "engine/ui/ScrollView.h"

#include <utility>

#include "engine/time/Clocks.h"
#include "engine/ui/Layout.h"

namespace pellora {

namespace {
constexpr auto frameTime = static_cast<float>(frameSeconds);

// Shares that are left after one frame.
constexpr float glideKeeps = 0.965f;
constexpr float glideBeyondEndKeeps = 0.55f;
constexpr float overshootKeeps = 0.8f;

/// The share of a drag that the content follows beyond an end.
constexpr float stretchResistance = 0.35f;
/// How much the latest frame counts in the speed of a fling.
constexpr float flingSmoothing = 0.4f;

// Canvas units, and canvas units a second.
constexpr float restOvershoot = 0.5f;
constexpr float restSpeed = 20;
constexpr float racingSpeed = 300;

constexpr float minThumbShare = 0.08f;
}  // namespace

void ScrollView::onCreate() {
    node().masks = true;
    content_ = &node().addChild("content");
    if (axis_ == Axis::Vertical) {
        content_->anchor(Anchor::Top).stretchX();
    } else {
        content_->anchor(Anchor::Left).stretchY();
    }
}

float ScrollView::offset() const {
    return along(content_->offset());
}

float ScrollView::maxOffset() const {
    return std::max(0.0f, lengthOf(*content_) - lengthOf(node()));
}

void ScrollView::setOffset(float offset) {
    // The clamp below needs the content's present length, which a pending layout could still
    // change.
    layoutNow(node());
    stopMovement();
    moveContent(std::clamp(offset, 0.0f, maxOffset()));
}

float ScrollView::normalizedPosition() const {
    // Content that fits counts as being at the start, which also avoids dividing by zero.
    // Vertically the start is 1, horizontally 0.
    const float travelled = maxOffset() > 0 ? clamp01(offset() / maxOffset()) : 0;
    return axis_ == Axis::Vertical ? 1 - travelled : travelled;
}

float ScrollView::offsetCentring(const Node& target) const {
    // Summed from local transforms, so that it also holds while a dialog grows from nothing.
    Vec2 inView{0, 0};
    for (const Node* inner = &target; inner && inner != &node(); inner = inner->parent()) {
        inView = inner->localTransform().apply(inView);
    }
    // In a vertical view at offset 100, a target 200 below the middle has `along` -200 and asks
    // for 300, as far as the end allows.
    return std::clamp(offset() - along(inView), 0.0f, maxOffset());
}

void ScrollView::centreOn(const Node& target) {
    layoutNow(node());
    setOffset(offsetCentring(target));
}

bool ScrollView::moving() const {
    return !dragging_ && (velocity_ != 0 || overshoot() != 0);
}

bool ScrollView::racing() const {
    return std::abs(velocity_) > racingSpeed;
}

float ScrollView::overshoot() const {
    // With a `maxOffset` of 500, an offset of 530 gives 30 and one of -20 gives -20.
    return offset() - std::clamp(offset(), 0.0f, maxOffset());
}

void ScrollView::moveContent(float offset) {
    const Vec2 before = content_->offset();
    if (axis_ == Axis::Vertical) {
        content_->at(before.x, offset);
    } else {
        content_->at(-offset, before.y);
    }
}

void ScrollView::turnWheel(float notches) {
    setOffset(offset() - notches * wheelStep);
}

void ScrollView::handleDown(const PointerEvent&) {
    dragging_ = true;
    stopMovement();
}

void ScrollView::handleDrag(const PointerEvent& event) {
    if (maxOffset() == 0) return;
    const Transform fromScreen = node().worldTransform().inverse();
    // Taking off the origin leaves only rotation and scale, since the delta is a distance and not
    // a point.
    const float wanted = along(fromScreen.apply(event.delta) - fromScreen.origin);
    const float reachable = std::clamp(offset() + wanted, 0.0f, maxOffset());
    // The part up to the end counts in full and the rest is damped. At offset 480 of 500, a drag
    // of 60 has 20 within the end and moves the content 20 + 40 * 0.35 = 34.
    const float withinEnds = reachable - (offset() - overshoot());
    draggedThisFrame_ = withinEnds + (wanted - withinEnds) * stretchResistance;
    moveContent(offset() + draggedThisFrame_);
}

void ScrollView::handleUp(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::onUpdate() {
    if (dragging_) {
        // The exchange empties the distance, so a finger at rest feeds in zeros and the velocity
        // fades before the release.
        velocity_ = mix(velocity_, std::exchange(draggedThisFrame_, 0.0f) / frameTime, flingSmoothing);
    } else if (moving()) {
        glide();
    }
}

void ScrollView::glide() {
    moveContent(offset() + velocity_ * frameTime);
    const float beyond = overshoot();
    velocity_ *= beyond == 0 ? glideKeeps : glideBeyondEndKeeps;
    if (std::abs(velocity_) < restSpeed) stopMovement();

    const float end = std::clamp(offset(), 0.0f, maxOffset());
    // Without velocity an overshoot of 10 shrinks to 8, then 6.4. The final snap makes it exactly
    // zero, which `moving` needs to turn false.
    moveContent(std::abs(beyond) < restOvershoot ? end : end + beyond * overshootKeeps);
}

void ScrollView::onLateUpdate() {
    placeThumb();
    // Compares with the last report, so changes made by a layout count too.
    if (offset() == reportedOffset_ && maxOffset() == reportedMaxOffset_) return;
    reportedOffset_ = offset();
    reportedMaxOffset_ = maxOffset();
    onScroll.raise();
}

void ScrollView::placeThumb() {
    if (!thumb_) return;
    thumb_->setActive(maxOffset() > 0);
    if (maxOffset() == 0) return;

    // A view of 1000 on content of 4000 gives 0.25, and halfway along the thumb spans 0.375 to
    // 0.625. The minimum keeps it visible on very long content.
    const float share = std::max(minThumbShare, lengthOf(node()) / lengthOf(*content_));
    const int axis = static_cast<int>(axis_);
    Vec2 from{0, 0};
    Vec2 to{1, 1};
    from[axis] = normalizedPosition() * (1 - share);
    to[axis] = from[axis] + share;
    thumb_->span(from, to);
}

}  // namespace pellora

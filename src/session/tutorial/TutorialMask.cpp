/*
 * Dims a canvas with four shades laid around a cut-out, and adds a round frame when asked for. Set
 * places the cut-out and opens it by scaling it up from zero. The shades are fitted to its bounds
 * at each late update, so they follow its scale and place without tweens of their own.
 */
#include "session/tutorial/TutorialMask.h"

#include "engine/kit/Style.h"
#include "engine/time/Tween.h"

namespace pellora {

namespace {
constexpr float roomAroundTarget = 10;
constexpr float cutoutSeconds = 0.75f;
constexpr float outwardScale = 10;
constexpr float fadeSeconds = 0.5f;
constexpr Vec2 offScreen{5000, 5000};

void cover(Node& shade, const Rect& area) {
    shade.setActive(!area.empty()).at(area.centre().x, area.centre().y).sized(area.size().x, area.size().y);
}
}  // namespace

void TutorialMask::onCreate() {
    for (Node*& shade : shades_) {
        shade = &node().addChild("shade");
        shade->add<Image>(kit::colors::scrim).blocksPointer = true;
    }
    cutout = &node().addChild("cutout");
    cutoutTouchFilter = &cutout->add<Image>(Color::clear());
    circularFrame = &cutout->addChild("circularFrame").stretch().setActive(false);
    circularFrame->add<Image>(Sprite::art("feedback/round-cutout"), kit::colors::scrim);
}

// The lower and upper shades take the full width and the side ones only the hole's height, so no
// corner is dimmed twice. On a canvas from -500 to 500, a hole from -100 to 100 leaves side strips
// 400 wide.
void TutorialMask::onLateUpdate() {
    const Rect all = node().rect();
    const Rect hole = cutout->localTransform().bounds(cutout->rect());
    cover(*shades_[0], {all.min, {all.max.x, hole.min.y}});
    cover(*shades_[1], {{all.min.x, hole.max.y}, all.max});
    cover(*shades_[2], {{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}});
    cover(*shades_[3], {{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}});
}

void TutorialMask::Set(const Node& target, bool isCircular) {
    Set(target.worldPosition(), target.size() + roomAroundTarget, isCircular);
}

void TutorialMask::Set(Vec2 worldPosition, Vec2 size, bool isCircular) {
    // A fade left over from Hide would otherwise go on lowering alpha and then move the mask off
    // the screen.
    tween::cancel(node());
    tween::cancel(*cutout);
    node().alpha = 1;
    node().setLocalPosition({0, 0});
    circularFrame->setActive(isCircular);
    cutoutTouchFilter->blocksPointer = true;
    cutout->sized(size.x, size.y).setWorldPosition(worldPosition);
    cutout->scale = Vec2(0);
    tween::scale(*cutout, 1, cutoutSeconds).ease(Ease::OutSine).onComplete(this, [this] {
        cutoutTouchFilter->blocksPointer = false;
    });
}

void TutorialMask::HideCutoutOutward() {
    closeCutout(outwardScale);
}

void TutorialMask::closeCutout(float toScale) {
    // An opening still under way could otherwise finish later and let touches through again.
    tween::cancel(*cutout);
    cutoutTouchFilter->blocksPointer = true;
    tween::scale(*cutout, toScale, cutoutSeconds).ease(Ease::InSine);
}

void TutorialMask::Hide() {
    // At alpha 0 the mask would still lie over the canvas, so it is moved away once faded; Set
    // brings it back to the origin.
    tween::alpha(node(), 0, fadeSeconds).onComplete(this, [this] { node().setLocalPosition(offScreen); });
}

}  // namespace pellora

/*
 * Lays out the multipliers and swings a needle beneath them. Each swing is one tween whose
 * completion starts the next in the other direction, so the motion lasts until stop cancels it.
 * Nothing stores the chosen slot: the highlight and the multiplier are both worked out from where
 * the needle is.
 */
#include "session/dialogs/MultiplierBar.h"

#include "engine/kit/Kit.h"
#include "engine/time/Tween.h"

namespace pellora {

namespace {
constexpr float swingSeconds = 1.6f;
constexpr float trackHeight = 124;
constexpr float trackPadding = 10;
constexpr float slotGap = 6;
constexpr float needleSize = 72;
/// The needle's tip reaches this far into the track.
constexpr float needleOverlap = 22;
constexpr float chosenScale = 1.14f;

Color slotColor(int multiplier) {
    // Indexed from the first reward, which has to be the smallest: x2 takes entry 0 and x5 entry
    // 3. Beyond that at() throws.
    constexpr std::array byMultiplier{kit::colors::blue, kit::colors::purple, kit::colors::red,
                                      kit::colors::orange};
    return byMultiplier.at(multiplier - MultiplierBar::rewardsX.front());
}
}  // namespace

void MultiplierBar::onCreate() {
    constexpr float width = kit::metrics::dialogInnerWidth;
    constexpr float pitch = (width - 2 * trackPadding) / rewardsX.size();
    // 124 + 72 - 22 makes 174, so the needle at the bottom edge reaches 22 into the track.
    node().sized(width, trackHeight + needleSize - needleOverlap);
    Node& track = kit::well(node(), "track", 30).node().anchor(Anchor::Top).sized(width, trackHeight);

    for (size_t index = 0; index < rewardsX.size(); ++index) {
        const Color color = slotColor(rewardsX[index]);
        Node& slot = track.addChild("slot").sized(pitch - slotGap, trackHeight - 2 * trackPadding - slotGap);
        // Centres of equal cells around the middle of the track: index 3 of 7 comes out at 0.
        slot.at((static_cast<float>(index) + 0.5f) * pitch + trackPadding - width / 2, 0);
        slot.add<Shape>(ShapeStyle{20, color, color.shaded(0.78f)}).borderColor = kit::colors::text;
        kit::label(slot, fmt::format("x{}", rewardsX[index]), 52);
        xRewardValueObjs[index] = &slot;
    }
    needle = &kit::picture(node(), "rewards/needle", needleSize).node().anchor(Anchor::Bottom);
}

void MultiplierBar::initMovingBar() {
    stop();
    needle->at(xRewardValueObjs.back()->localPosition().x, 0);
    moveLeft();
}

void MultiplierBar::stop() {
    tween::cancel(*needle);
}

void MultiplierBar::moveLeft() {
    swingTo(*xRewardValueObjs.front(), &MultiplierBar::moveRight);
}

void MultiplierBar::moveRight() {
    swingTo(*xRewardValueObjs.back(), &MultiplierBar::moveLeft);
}

void MultiplierBar::swingTo(const Node& slot, void (MultiplierBar::*next)()) {
    // The easing is slow at the ends and fastest in the middle: of 1.6 seconds the needle spends
    // about 0.07 nearest to x5, and about 0.5 nearest to the x2 it starts from.
    tween::moveLocalX(*needle, slot.localPosition().x, swingSeconds)
        .ease(Ease::InOutQuart)
        .onComplete(this, [this, next] { (this->*next)(); });
}

size_t MultiplierBar::nearestSlot() const {
    const auto distanceTo = [this](size_t slot) {
        return std::abs(xRewardValueObjs[slot]->localPosition().x - needle->localPosition().x);
    };
    size_t nearest = 0;
    for (size_t slot = 1; slot < xRewardValueObjs.size(); ++slot) {
        if (distanceTo(slot) <= distanceTo(nearest)) nearest = slot;
    }
    return nearest;
}

void MultiplierBar::onLateUpdate() {
    // Compared by node and not by value, because x2, x3 and x4 each stand in the row twice.
    const Node* chosen = xRewardValueObjs[nearestSlot()];
    for (Node* slot : xRewardValueObjs) {
        slot->scale = Vec2(slot == chosen ? chosenScale : 1);
        slot->get<Shape>()->borderWidth = slot == chosen ? 5 : 0;
    }
}

}  // namespace pellora

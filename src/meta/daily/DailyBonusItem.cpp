/*
 * Switches a cell between its plain, offered and claimed looks. An init call comes first and
 * undoes what the other looks and their tweens have changed, so the same cell can be drawn again
 * at each reload.
 */
#include "meta/daily/DailyBonusItem.h"

#include <fmt/core.h>

#include "engine/kit/Kit.h"

namespace pellora {

namespace {
constexpr float takenAlpha = 0.35f;
}

void DailyBonusItem_main::init_main(int day, std::optional<int> qty) const {
    reset(*diaImage);
    // Opening the chest fades this node's alpha to 0, perhaps still at this moment, so the fade is
    // stopped before the amount is made visible.
    tween::cancel(qtyText->node());
    qtyText->node().alpha = 1;
    qtyText->setText(qty ? std::to_string(*qty) : "");
    dayText->setText(fmt::format("DAY {}", day));
}

void DailyBonusItem_main::setActive_main() const {
    setOffered(true);
    dayText->setText("TODAY");
}

void DailyBonusItem_main::setClaimed_main() const {
    tickImage->alpha = 1;
    diaImage->color.a = takenAlpha;
    qtyText->setText("");
}

void DailyBonusItem_main::init_top(int day) const {
    reset(*giftImage);
    // An offered gift bobs up and down, and cancelling that can leave it at any height.
    giftImage->node().at(0, 0);
    dayText->setText(std::to_string(day));
}

void DailyBonusItem_main::setClaimed_top() const {
    tickImage->alpha = 1;
    giftImage->color.a = 0;
}

void DailyBonusItem_main::setOffered(bool offered) const {
    const kit::ToneColors green = kit::colorsOf(kit::Tone::Go);
    bgImage->fillTop = offered ? green.bottom : kit::colorsOf(kit::Tone::Plain).bottom;
    bgImage->fillBottom = offered ? green.lip : kit::colors::raised;
    bgImage->borderWidth = offered ? 6 : 0;
    bgImage->borderColor = green.top;
    btn->setInteractable(offered);
}

Tween DailyBonusItem_main::fadeTickIn(float seconds) const {
    // Returned so that the caller can add a delay or a completion.
    return tween::alpha(*tickImage, 1, seconds);
}

void DailyBonusItem_main::reset(Image& picture) const {
    setOffered(false);
    // A tick still fading in would otherwise undo the zero set next.
    tween::cancel(*tickImage);
    tickImage->alpha = 0;
    tween::cancel(picture.node());
    picture.color.a = 1;
}

}  // namespace pellora

/*
 * Builds the rating screen's four dialogs once, at creation, and paints their stars. addDialog
 * makes each one hidden and lists it in allDialogs, through which the screen later sizes them and
 * shows one at a time. Both star rows report their taps to onStarsClick and take their look from
 * currentStars in showStars.
 */
#include "engine/kit/Kit.h"
#include "engine/time/Tween.h"
#include "foundation/widgets/DotsLoaderController.h"
#include "meta/rating/ReviewUsScreen.h"

namespace pellora {

namespace {
using namespace kit;

// The face above the feedback text smiles from here on: 4 stars give the happy one, 3 the sad one.
constexpr int happyFromStars = 4;
constexpr int dotCount = 3;
constexpr float dotSize = 56;
constexpr float starPopSeconds = 0.25f;
constexpr float starPopScale = 0.6f;
/// Keeps the mail link within what mail programs accept.
constexpr int maxReviewCharacters = 500;
}  // namespace

void ReviewUsScreen::buildLayout() {
    Image& dimming = scrim(node());
    buildRateDialog(dimming);
    buildReviewDialog(dimming);
    buildLoaderDialog(dimming);
    buildThanksDialog(dimming);
}

// Dialogs have to be made here: one left out of allDialogs would be neither sized by Init nor
// switched by enableDialog.
Dialog& ReviewUsScreen::addDialog(Image& scrim, std::string title) {
    Node& box = panel(node(), "dialog").node().setActive(false);
    allDialogs.push_back(&box);
    return box.add<Dialog>(scrim, std::move(title));
}

// The tap areas keep the minimum touch size whatever the picture's size, so the smaller stars of
// the feedback dialog are as easy to hit.
ReviewUsScreen::StarRow ReviewUsScreen::addStars(Node& dialog, float size) {
    constexpr float slot = Control::minTouchSize;
    Node& tray = well(dialog, "stars").node().sized(metrics::dialogInnerWidth, size + 2 * metrics::gap);
    tray.add<HorizontalLayout>();
    StarRow images{};
    for (int stars = 1; Image * &image : images) {
        Button& button = tapArea(tray, "star-" + std::to_string(stars));
        button.node().sized(slot, slot);
        // Captured by value, because the loop goes on counting: the first button reports 1, the
        // fifth 5, which equals maxStars.
        button.onClick.add(this, [this, stars] { onStarsClick(stars); });
        image = &picture(button.node(), "rating/star-empty", size);
        ++stars;
    }
    return images;
}

void ReviewUsScreen::buildRateDialog(Image& scrim) {
    Dialog& box = addDialog(scrim, "RATE US");
    box.closeButton().onClick.add(this, &ReviewUsScreen::OnBtnBack);
    picture(box, "rating/mascot", 320);
    label(box, "Enjoying Pellora?", fontSize::heading);
    defaultStarImages = addStars(box, 116);
    paragraph(box, "Tap a star to tell us how we are doing.", metrics::dialogInnerWidth, fontSize::small);
    defaultRateDialog = &box.node();
}

void ReviewUsScreen::buildReviewDialog(Image& scrim) {
    Dialog& box = addDialog(scrim, "FEEDBACK");
    box.closeButton().onClick.add(this, &ReviewUsScreen::OnBtnBack);
    smilyImage = &picture(box, "rating/sad", 190);
    reviewStarImages = addStars(box, 92);
    paragraph(box, "Please leave your opinion.\nIt will help us make the game better!",
              metrics::dialogInnerWidth, 44);
    userInput = &inputField(box, "feedback", "Write here...");
    userInput->node().sized(metrics::dialogInnerWidth, 260);
    userInput->setMultiLine(true);
    userInput->characterLimit = maxReviewCharacters;
    button(box, "send", Tone::Go)
        .icon(icons::mail)
        .label("SEND")
        .onClick(this, &ReviewUsScreen::onBtnReviewSubmitClick);
    reviewDialog = &box.node();
}

void ReviewUsScreen::buildLoaderDialog(Image& scrim) {
    Dialog& box = addDialog(scrim, "RATE US");
    paragraph(box, "Please rate us on play store.\nIt helps us a lot!");
    Node& line = row(box, 2 * dotSize).node();
    std::vector<Handle<Graphic>> dots;
    dots.reserve(dotCount);
    for (int count = 0; count < dotCount; ++count) {
        dots.emplace_back(
            line.addChild("dot").sized(dotSize, dotSize).add<Shape>(colors::gold, ShapeStyle::round));
    }
    loaderDialog = &box.node();
    // The handles move into the controller, and dots_ has to be set before the first Init, whose
    // CleanUp already calls it.
    dots_ = &loaderDialog->add<DotsLoaderController>(line, std::move(dots));
}

void ReviewUsScreen::buildThanksDialog(Image& scrim) {
    Dialog& box = addDialog(scrim, "THANK YOU!");
    picture(box, "rating/heart", 280);
    paragraph(box, "Your feedback helps us make Pellora better.");
    button(box, "ok", Tone::Go).label("OK").onClick(this, &ReviewUsScreen::OnBtnOK);
    thanksDialog = &box.node();
}

void ReviewUsScreen::showStars() {
    for (const StarRow& images : {defaultStarImages, reviewStarImages}) {
        for (int place = 0; Image * star : images) {
            // With 3 stars the places 0, 1 and 2 are filled, 3 and 4 empty; 0 empties the whole
            // row.
            const bool filled = place++ < currentStars;
            star->sprite = Sprite::art(filled ? "rating/star" : "rating/star-empty");
            // An earlier pop may still be running and would go on changing the scale set next.
            tween::cancel(star->node());
            // Filled stars spring from 0.6 to full size; empty ones start at 1 and so stay still.
            star->node().scale = Vec2(filled ? starPopScale : 1);
            tween::scale(star->node(), 1.0f, starPopSeconds).ease(Ease::OutBack);
        }
    }
    smilyImage->sprite = Sprite::art(currentStars >= happyFromStars ? "rating/happy" : "rating/sad");
}

}  // namespace pellora

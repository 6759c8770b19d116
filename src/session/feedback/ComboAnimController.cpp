/*
 * Builds a label and a count under one parent, which stays parked until a combo is shown. There
 * are two ways to play them: `ShowComboAnimationNew` places the parent and plays an animator
 * state, while `StartAnimation` runs sequences in `run_`. Both finish in `Reset`, which parks the
 * parent again.
 */
#include "session/feedback/ComboAnimController.h"

#include "engine/core/Log.h"
#include "engine/kit/Style.h"
#include "foundation/state/Globals.h"
#include "session/feedback/HighlightArt.h"
#include "session/feedback/Parking.h"

namespace pellora {

namespace {
constexpr float oneDigitSize = 195;
constexpr float manyDigitsSize = 250;
/// Of a digit's picture; the rest of its width is margin.
constexpr float digitPitchShare = 0.58f;
constexpr Vec2 labelSize{390, 130};
constexpr float labelX = -130;
constexpr float valueX = 130;

constexpr const char* showState = "Comboanimation";
constexpr float showSeconds = 1;
constexpr float popSeconds = 0.25f;

/// The label's frame at which the count starts to leave.
constexpr int dismissFrame = 36;
}  // namespace

void ComboAnimController::onCreate() {
    comboValueSprites = highlightArt::digits();
    comboLabelSprites = highlightArt::comboLabel();
    comboParent = &node().addChild("comboParent");
    comboLblImage = &comboParent->addChild("comboLblImage")
                         .at(labelX, 0)
                         .sized(labelSize.x, labelSize.y)
                         .add<Image>(comboLabelSprites.front());
    comboValueImage = &comboParent->addChild("comboValueImage").at(valueX, 0);

    const auto showLabel = [this](float t) {
        comboLblImage->sprite =
            comboLabelSprites[roundToInt(t * static_cast<float>(lastIndex(comboLabelSprites)))];
    };
    // The count pops in until 0.25 seconds, holds, and shrinks away from 0.75 to 1, when the event
    // resets everything.
    animator = &node().add<Animator>();
    animator->define(showState)
        .track(0, showSeconds, Ease::Linear, showLabel)
        .track(0, popSeconds, Ease::OutBack, [this](float t) { comboValueImage->scale = Vec2(t); })
        .then(showSeconds - popSeconds, popSeconds, Ease::InBack,
              [this](float t) { comboValueImage->scale = Vec2(1 - t); })
        .event(showSeconds, [this] { Reset(); });
}

void ComboAnimController::onStart() {
    park(*comboParent);
}

void ComboAnimController::ShowComboAnimationNew(Vec2 position, int comboValue) {
    if (comboValue <= 0) return;
    const std::string digits = std::to_string(comboValue);
    const float size = digits.size() > 1 ? manyDigitsSize : oneDigitSize;
    comboValueImage->destroyChildren();
    // Only the parent's size depends on how many digits there are; each digit keeps
    // `oneDigitSize`.
    comboValueImage->sized(size, size);
    // The pitch is 195 * 0.58 = 113.1, so the digits of 12 stand at x = 0 and 113.1.
    const float pitch = oneDigitSize * digitPitchShare;
    float x = 0;
    for (const char digit : digits) {
        Node& picture = comboValueImage->addChild("digit").at(x, 0).sized(oneDigitSize, oneDigitSize);
        // The character serves as an index, so the pictures must be in order from 0 to 9.
        picture.add<Image>(comboValueSprites[digit - '0'], kit::colors::gold);
        x += pitch;
    }
    comboParent->setWorldPosition(position);
    delayedCall(this, framesToSeconds(static_cast<float>(Globals::ComboDelay.get())),
                [this] { animator->play(showState); });
}

void ComboAnimController::TestingShowCombo() {
    ShowComboAnimationNew(camera().worldToScreen({0, 0}), testCounter++);
}

void ComboAnimController::StartAnimation(Action OnComplete) {
    // Ends an earlier run first, or two would write to the same label and count.
    run_.cancelAll();
    logInfo("ZT: comboValueImage scale: ({}, {})", comboValueImage->scale.x, comboValueImage->scale.y);
    startSequence(run_, bounceValue());
    startSequence(run_, playLabel(std::move(OnComplete)));
}

Sequence ComboAnimController::playLabel(Action OnComplete) {
    // The last picture is left for after the loop, so that `OnComplete` comes as it appears and
    // not a frame later.
    for (int frame = 0; frame < lastIndex(comboLabelSprites); ++frame) {
        comboLblImage->sprite = comboLabelSprites[frame];
        // True at index 35, after 35 waits. The list needs at least 37 pictures for the loop to
        // get there.
        if (frame + 1 == dismissFrame) startSequence(run_, dismissValue());
        co_await gameSeconds(frameUnits(1));
    }
    comboLblImage->sprite = comboLabelSprites.back();
    // Called before the reset, while the label is still in its place.
    if (OnComplete) OnComplete();
    Reset();
}

Wait ComboAnimController::scaleValue(float to, float frames) {
    // The tween and the returned wait last equally long, so awaiting this call plays one step
    // after another.
    tween::scale(*comboValueImage, to, frameUnits(frames));
    return gameSeconds(frameUnits(frames));
}

// The steps add up to 17 frame units after a short wait, so at the default multiplier the bounce
// is over well before `dismissValue` scales the same node.
Sequence ComboAnimController::bounceValue() {
    co_await gameSeconds(framesToSeconds(0.25f));
    co_await scaleValue(1, 6);
    co_await scaleValue(1.3f, 6);
    co_await gameSeconds(frameUnits(1));
    co_await scaleValue(1, 4);
}

Sequence ComboAnimController::dismissValue() {
    co_await scaleValue(1.1f, 4);
    co_await scaleValue(0, 9);
}

void ComboAnimController::Reset() {
    // The sequences go first, since one that lived on could start another scale tween. `playLabel`
    // is itself in `run_`, so this call is its last step.
    run_.cancelAll();
    tween::cancel(*comboValueImage);
    comboLblImage->node().scale = Vec2(1);
    // From zero, the next bounce grows the count out of nothing.
    comboValueImage->scale = Vec2(0);
    park(*comboParent);
}

}  // namespace pellora

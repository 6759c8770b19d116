/*
 * Runs the layers of a combo bar: fill, bubble, heart and sparks. Activation leaves the heart
 * beating alone; a fill ends in `showFull`, which starts the bubble. Heart and bubble loop by
 * starting themselves again on completion, so they go on until their tweens are cancelled, as
 * `ResetComboBar` does for every layer.
 */
#include "session/feedback/ComboBarAnimController.h"

#include "foundation/state/Globals.h"

namespace pellora {

namespace {
constexpr float fillBeats = 2;
constexpr float bubbleBeats = 4;
constexpr float sparkBeats = 1.5f;
constexpr float boardSparkDelay = 0.25f;
constexpr float boardSparkDrop = 10;
constexpr float boardSparkScale = 1.125f;
}  // namespace

void ComboBarAnimController::SetBoardElectricSparkSize(const Node& board) const {
    // A board 800 wide gets a spark 900 wide.
    const Vec2 size = board.size() * boardSparkScale;
    boardElectricSpark.image->node().sized(size.x, size.y).at(0, board.localPosition().y - boardSparkDrop);
}

void ComboBarAnimController::ActivateComboBar() {
    ActivateComboBarAfterBG();
    PlaySideGlowAnim();
}

void ComboBarAnimController::ActivateComboBarAfterBG() {
    node().setActive(true);
    IsComboActive = true;
    for (const Layer* layer : {&fillbar, &effect, &bubble, &electricSpark})
        layer->image->node().setActive(false);
    glowInBar->setActive(false);
    comboTxt->node().setActive(false);
    heart.image->node().setActive(true);
    ShowHeartAnim();
}

void ComboBarAnimController::ResetComboBar() {
    // Delayed calls, the text's fade and the layers' pictures have different owners, so each is
    // cancelled. This comes before the values are set, which a live tween would overwrite.
    tween::cancel(this);
    tween::cancel(comboTxt->node());
    for (const Layer* layer : {&fillbar, &effect, &bubble, &electricSpark, &boardElectricSpark, &heart}) {
        tween::cancel(layer->image->node());
        layer->show(0);
    }
    IsComboActive = false;
    currIndex = 0;
    comboTxt->setText("");
    comboTxt->color.a = 0;
    bubble.image->fillAmount = 0;
    // Overrides the first picture set in the loop above: this layer rests on its last one, where a
    // run also leaves it.
    electricSpark.show(lastIndex(electricSpark.sprites));
    boardElectricSpark.image->color.a = 0;
    node().setActive(false);
}

void ComboBarAnimController::ShowHeartAnim() {
    // Stops a beat still going from an earlier activation, which would otherwise loop beside the
    // new one.
    tween::cancel(heart.image->node());
    heart.play(beats(1)).onComplete(this, [this] { ShowHeartBeatAnim(); });
}

void ComboBarAnimController::ShowHeartBeatAnim() {
    tweenFrames(*heart.image, heartBeatSprites, beats(1)).onComplete(this, [this] { ShowHeartBeatAnim(); });
}

void ComboBarAnimController::PlaySideGlowAnim() const {
    if (Globals::sideGlow.get() == 1) GlowAnimation->play("SideGlow");
}

void ComboBarAnimController::PlayInitialAnimations() {
    tween::alpha(*comboTxt, 1, beats(fillBeats));
    fillbar.play(beats(fillBeats)).onComplete(this, [this] { showFull(); });
}

void ComboBarAnimController::PlayBarIndexAnimation(int startIndex, int endIndex) {
    // `endIndex` only says how far the tween runs; `showFull` then puts up the last picture,
    // whatever it was.
    tweenFrames(*fillbar.image, fillbar.sprites, startIndex, endIndex, beats(fillBeats))
        .onComplete(this, [this] {
            showFull();
            ShowEffectAnim();
        });
}

void ComboBarAnimController::showFull() {
    currIndex = lastIndex(fillbar.sprites);
    fillbar.show(currIndex);
    bubble.image->fillAmount = 1;
    // Each fill comes through here, so without this a second bubble loop would join the first.
    tween::cancel(bubble.image->node());
    ShowBubbleAnim();
}

void ComboBarAnimController::ShowEffectAnim() const {
    effect.play(beats(fillBeats));
}

void ComboBarAnimController::ShowElectricAnim() {
    electricSpark.play(beats(sparkBeats));
    // Owned by the component, so a reset within this quarter second also calls off the board's
    // spark.
    delayedCall(this, boardSparkDelay, [this] { ShowBoardElectricAnim(); });
}

void ComboBarAnimController::ShowBoardElectricAnim() {
    // The layer is transparent between runs, so it shows only while its pictures play.
    boardElectricSpark.image->color.a = 1;
    boardElectricSpark.play(beats(sparkBeats)).onComplete(this, [this] {
        boardElectricSpark.image->color.a = 0;
        boardElectricSpark.show(0);
    });
}

void ComboBarAnimController::ShowBubbleAnim() {
    bubble.play(beats(bubbleBeats)).onComplete(this, [this] { ShowBubbleAnim(); });
}

}  // namespace pellora

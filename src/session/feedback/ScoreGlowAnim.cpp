/*
 * Runs two independent effects: a frame loop round the score, and a pulsing outline with a label
 * and a bar for the combo. Each has a flag that turns a second start into a no-op, and its stop
 * clears the flag, cancels the tweens and hides the parts. Creation ends with both stops, which
 * set the hidden starting state and so need every widget to exist.
 */
#include "session/feedback/ScoreGlowAnim.h"

#include <array>
#include <utility>

#include "engine/kit/Kit.h"
#include "session/feedback/HighlightArt.h"

namespace pellora {

namespace {
constexpr int comboSteps = 3;
constexpr std::array<Color, comboSteps> fillBarColors = {kit::colors::red, kit::colors::gold,
                                                         kit::colors::green};
constexpr float faintAlpha = 0.4f;
constexpr float framesPerPicture = 2;
}  // namespace

void ScoreGlowAnim::onCreate() {
    Instance = this;
    baseOutlineSpr = highlightArt::outlineGlow();
    // The run is boldest half way. With 15 pictures that is number 7, and the three steps use
    // pictures 0, 2 and 7.
    const int boldest = lastIndex(baseOutlineSpr) / 2;
    comboOutlineSpr = {baseOutlineSpr[0], baseOutlineSpr[boldest / 3], baseOutlineSpr[boldest]};

    comboFillImg = &node().addChild("comboFillImg").stretch().add<Shape>(Color::white(), ShapeStyle::round);
    scoreOutline =
        &node().addChild("scoreOutline").stretch().add<Image>(baseOutlineSpr[0], kit::colors::gold);
    comboOutline =
        &node().addChild("comboOutline").stretch().add<Image>(comboOutlineSpr[0], kit::colors::pink);
    combotxt = &kit::label(node(), "", kit::fontSize::small);
    StopScoreGlowAnim();
    StopComboGlowAnim();
}

void ScoreGlowAnim::PlayGlowAnim() {
    if (std::exchange(IsGlowAnimPlaying, true)) return;
    scoreOutline->color.a = 1;
    loopScoreGlow();
}

// Plays one pass and starts the next when it completes, at 30 game frames for 15 pictures. It ends
// only when `StopScoreGlowAnim` cancels the tween on the outline's node.
void ScoreGlowAnim::loopScoreGlow() {
    const float seconds = framesToSeconds(framesPerPicture * static_cast<float>(baseOutlineSpr.size()));
    tweenFrames(*scoreOutline, baseOutlineSpr, seconds).onComplete(this, [this] {
        scoreOutline->sprite = baseOutlineSpr.front();
        loopScoreGlow();
    });
}

void ScoreGlowAnim::StopScoreGlowAnim() {
    IsGlowAnimPlaying = false;
    tween::cancel(scoreOutline->node());
    scoreOutline->color.a = 0;
}

void ScoreGlowAnim::PlayComboGlowAnim() {
    if (std::exchange(IsComboGlowAnimPlaying, true)) return;
    // The tween starts from the present alpha, so this sets the faint end of the pulse.
    comboOutline->color.a = faintAlpha;
    combotxt->color.a = 1;
    tween::alpha(*comboOutline, 1, animTime).pingPong();
}

void ScoreGlowAnim::StopComboGlowAnim() {
    IsComboGlowAnimPlaying = false;
    tween::cancel(comboOutline->node());
    tween::cancel(comboFillImg->node());
    combotxt->color.a = comboOutline->color.a = 0;
    comboOutline->sprite = comboOutlineSpr.back();
    // The bar is hidden by emptying it, not through its alpha.
    comboFillImg->fillAmount = 0;
    comboFillImg->color = fillBarColors.back();
}

void ScoreGlowAnim::UpdateComboSprite(int Index) {
    if (!IsComboGlowAnimPlaying) return;
    // The step is clamped to a valid picture and colour, while the fill uses `Index` itself: 0
    // gives the first step and an empty bar, and 5 gives the last step and a fill that stops at 1.
    // The fill sets out from its present amount, so a step that comes early carries on smoothly.
    const int step = std::clamp(Index, 1, comboSteps) - 1;
    comboOutline->sprite = comboOutlineSpr[step];
    tween::value(comboFillImg->node(), comboFillImg->fillAmount, static_cast<float>(Index) / comboSteps,
                 animTime, [this](float fill) { comboFillImg->fillAmount = clamp01(fill); });
    tween::color(*comboFillImg, fillBarColors[step], animTime);
}

// Works whether or not the glow plays, but the label is transparent until `PlayComboGlowAnim`
// shows it.
void ScoreGlowAnim::UpdateComboText(int combo) const {
    combotxt->setText(fmt::format("COMBO x{}", combo));
}

}  // namespace pellora

/*
 * Attaches the score's feedback in two places. The pulse and the glow become the first children of
 * the score bar, while the combo and praise widgets go on a stretched layer of the canvas, which
 * is returned.
 */
#include "session/feedback/ScoreHighlights.h"

#include "engine/kit/Kit.h"
#include "session/feedback/ComboAnimController.h"
#include "session/feedback/ComboBarAnimController.h"
#include "session/feedback/GoodJobAnim.h"
#include "session/feedback/ScoreBgAnimation.h"
#include "session/feedback/ScoreGlowAnim.h"

namespace pellora {

namespace {
constexpr Vec2 haloSize{300, 120};
constexpr float haloAlpha = 0.3f;
}  // namespace

Node& buildScoreHighlights(Node& canvas, Node& scoreBar) {
    Node& pulse = scoreBar.addChild("ScoreBgAnimation");
    // The glow then takes index 1, in front of the pulse yet still behind what the bar already
    // holds.
    pulse.setSiblingIndex(0);
    Node& halo = pulse.addChild("halo").sized(haloSize.x, haloSize.y);
    halo.add<Image>(Sprite::art("feedback/halo"), kit::colors::gold.withAlpha(haloAlpha));
    pulse.add<ScoreBgAnimation>(halo);
    addNamed<ScoreGlowAnim>(scoreBar).node().stretch().setSiblingIndex(1);

    Node& highlights = canvas.addChild("highlights").stretch();
    addNamed<ComboBarAnimController>(highlights).node().stretch();
    addNamed<ComboAnimController>(highlights);
    addNamed<GoodJobAnim>(highlights);
    return highlights;
}

}  // namespace pellora

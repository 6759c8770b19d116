/*
 * Builds the milestone bar, the classic score, the gem counter, the best score and the pause
 * button, and records in `ui` the parts that change later. The bar and the classic score share the
 * bottom of the panel, with the latter hidden at first. The gem pill also carries the price tag,
 * whose "GemsDeduct" state `MagicWandPowerUpUsed` plays.
 */
#include "engine/kit/Kit.h"
#include "engine/scene/Camera.h"
#include "engine/time/Animator.h"
#include "session/SandGameUIManager.h"
#include "session/hud/HudLayout.h"

namespace pellora {

namespace {
constexpr float sideMargin = kit::metrics::margin;
/// From the top of the panel to the pills beside the pause button.
constexpr float pillInset = 14;
constexpr Vec2 bestPillSize{310, 84};
constexpr float pillGap = 20;

constexpr float barRowMaxWidth = 920;
constexpr float barHeight = 66;
constexpr float barLift = 12;
// Kept free at each end of the bar: a row of 920 leaves 920 - 2 * 120 = 680 for the bar itself.
constexpr float milestoneLabelWidth = 120;
constexpr Vec2 classicScoreSize{460, 76};

constexpr float deductSeconds = 1.4f;
/// The tag lies over the count and the plus, which it concerns, rather than over the bar below the pill.
constexpr Vec2 deductSize{200, 84};
constexpr float deductStartScale = 0.6f;

void addDeduction(SandGameUIManager& ui, Node& gemPill) {
    Node& tag = kit::panel(gemPill, "diamondDeductAnim")
                    .node()
                    .anchor(Anchor::Right)
                    .sized(deductSize.x, deductSize.y);
    // The tag lies over the shop button and must let presses through to it.
    tag.blocksPointer = false;
    Node& line = kit::row(tag, 0, 10).node();
    ui.diamondDeductText = kit::word(line, "", kit::fontSize::body, kit::colors::pink);
    kit::picture(line, "gem", 50);

    ui.diamondDeductAnim = tag.add<Animator>();
    constexpr float popSeconds = 0.35f;
    constexpr float fadeSeconds = 0.4f;
    // The tag grows from 0.6 to full size as it fades in, and later fades out. Each play begins by
    // setting both scale and alpha, so the zero alpha left by the last fade does no harm.
    ui.diamondDeductAnim->define("GemsDeduct")
        .track(0, popSeconds, Ease::OutBack,
               [&tag](float t) { tag.scale = Vec2(deductStartScale + (1 - deductStartScale) * t); })
        .track(0, popSeconds, Ease::OutQuad, [&tag](float t) { tag.alpha = t; })
        .then(deductSeconds - fadeSeconds, fadeSeconds, Ease::InQuad, [&tag](float t) { tag.alpha = 1 - t; });
}

/// Returns the canvas x of its right edge.
float addGemCounter(SandGameUIManager& ui, Node& panel) {
    const kit::GemCounter gems = kit::gemCounter(panel, "shop");
    Node& pill = gems.button.node().anchor(Anchor::TopLeft).at(sideMargin, -pillInset);
    gems.button.onClick.add(&ui, &SandGameUIManager::OnBtnShopClick);
    ui.gemIcon = gems.gem;
    ui.gemsText = gems.amount;
    addDeduction(ui, pill);
    // The pill is placed from the panel's left edge, but the result counts from its centre, so
    // half the width comes off. With a margin of 40, a pill of 300 and a panel of 1000, that is 40
    // + 300 - 500 = -160.
    return sideMargin + pill.size().x - ui.topPanel->size().x / 2;
}

/// In the middle, unless the gem counter is in the way there.
void addBestScore(SandGameUIManager& ui, Node& panel, float leftLimit) {
    Button& button = kit::tapArea(panel, "leaderboard");
    button.onClick.add(&ui, &SandGameUIManager::OnBtnLeaderboardClick);
    // A left limit of -160 gives -160 + 20 + 155 = 15, so the pill moves 15 to the right. A limit
    // of -200 gives -25, and the pill stays in the middle.
    const float x = std::max(0.0f, leftLimit + pillGap + bestPillSize.x / 2);
    Node& pill = button.node().anchor(Anchor::Top).at(x, -pillInset).sized(bestPillSize.x, bestPillSize.y);
    pill.add<Shape>(kit::colors::card, ShapeStyle::round);

    Node& line = kit::row(pill, 0, 14).node();
    kit::keepWithinParent(line, 24);
    kit::icon(line, kit::icons::trophy, 50, kit::colors::gold);
    ui.bestScoreText = kit::word(line, "0", 54, kit::colors::gold);
}

Text& milestoneLabel(Node& row, Anchor side) {
    Text& text = kit::label(row, "", 44, kit::colors::softText);
    // Narrower by 14 than the space kept for it, which leaves a gap between the number and the
    // bar.
    text.node().anchor(side).sized(milestoneLabelWidth - 14, barHeight);
    return text;
}

void addMilestoneBar(SandGameUIManager& ui, Node& panel) {
    const float width = std::min(barRowMaxWidth, ui.topPanel->size().x - sideMargin);
    Node& row = panel.addChild("milestones").anchor(Anchor::Bottom).at(0, barLift).sized(width, barHeight);
    ui.milestoneBarObjects = row;
    ui.score = milestoneLabel(row, Anchor::Left);
    ui.targetMilestoneScore = milestoneLabel(row, Anchor::Right);
    ui.milestoneProgressBarImage = kit::progressBar(row, width - 2 * milestoneLabelWidth, barHeight);
    // `UpdateHUD` animates from the fill on show, so an empty bar makes the first one run up from
    // zero.
    ui.milestoneProgressBarImage->fillAmount = 0;

    // Added after the bar so that it is drawn on top. The dark outline sets the digits off from
    // the filled part.
    Text& score = kit::label(row, "0", 50);
    score.outlineWidth = 3;
    score.outlineColor = kit::colors::well;
    ui.score_barText = score;
}

// `UpdateHUD` writes this score even while the box is hidden, so it is up to date when the box
// appears.
void addClassicScore(SandGameUIManager& ui, Node& panel) {
    Node& box = kit::well(panel, "classicScore", ShapeStyle::round).node();
    box.anchor(Anchor::Bottom).at(0, barLift / 2).sized(classicScoreSize.x, classicScoreSize.y);
    ui.scoreSecondaryBg = box.setActive(false);
    ui.scoreSecondary = kit::label(box, "0", kit::fontSize::heading);
}
}  // namespace

void layOutTopPanel(SandGameUIManager& ui) {
    // On a wide screen the pills stay over the board rather than in the corners.
    const float side = kit::sideRoom(ui.hud->size().x);
    // Has to be recorded before the parts are added, since the milestone bar and the gem counter
    // read its width through `ui`.
    ui.topPanel = ui.hud->addChild("topPanel").stretch({side, 0, side, 0});
    Node& panel = ui.topPanel->addChild("topProgressBar");
    ui.topProgressBar = panel;

    addMilestoneBar(ui, panel);
    addClassicScore(ui, panel);
    // The gem counter is built first, as the argument, because its right edge limits how far left
    // the best score may stand.
    addBestScore(ui, panel, addGemCounter(ui, panel));
    kit::iconButton(panel, "pause", kit::icons::pause)
        .at(Anchor::TopRight, -sideMargin, 0)
        .onClick(&ui, &SandGameUIManager::OnBtnPauseClick);
}

}  // namespace pellora

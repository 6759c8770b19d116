/*
 * Builds the node tree of the milestone dialog and keeps pointers to the parts that change. Texts
 * start empty and the heap starts white, because an opening fills them in. The score and the
 * colour layout share one stage, and an opening switches one on and the other off.
 */
#include "engine/core/Random.h"
#include "engine/gfx/CellGrid.h"
#include "engine/kit/Kit.h"
#include "session/dialogs/LevelUpDialog.h"
#include "session/dialogs/MultiplierBar.h"

namespace pellora {

using namespace kit;

namespace {
constexpr float stageHeight = 440;

/// A heap of white grains, to be tinted.
CellGrid& dune(Node& parent) {
    constexpr int rows = 20;
    // Each row loses a grain at both ends: row 0 has 42, and row 19, from column 19 to 22, still
    // has 4.
    constexpr int columns = 2 * rows + 2;
    constexpr float grainSize = 12;
    // Repeats act as weights: out of ten grains, on average one is at 0.8, two are at 0.9 and
    // seven stay white.
    constexpr std::array shades{0.8f, 0.9f, 0.9f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

    auto& grid =
        parent.addChild("dune").sized(columns * grainSize, rows * grainSize).add<CellGrid>(columns, rows);
    Random speckles;
    for (int row = 0; row < rows; ++row) {
        for (int column = row; column < columns - row; ++column) {
            grid.set(column, row, Color::white().shaded(shades[speckles.range(0, int{shades.size()})]));
        }
    }
    return grid;
}

void caption(Node& layout, std::string text) {
    label(layout, std::move(text), fontSize::body, colors::softText)
        .node()
        .anchor(Anchor::Bottom)
        .at(0, 24)
        .stretchX(metrics::margin, metrics::margin);
}
}  // namespace

void LevelUpDialog::onCreate() {
    // The title is left empty, as the word of praise takes its place.
    Dialog& box = kit::dialog(node(), "");
    dialog = &box.node();
    dialog->get<VerticalLayout>()->spacing = metrics::gap;
    appriciativeText = &box.title();
    appriciativeText->color = colors::gold;

    Node& stage = card(*dialog, "stage").node().sized(metrics::dialogInnerWidth, stageHeight);
    // The rays are 620 across and sit 70 off the middle of a stage 440 high, so they have to be
    // clipped.
    stage.masks = true;
    rays = &picture(stage, "rewards/rays", 620).node().at(0, 70);
    buildScoreLayout(stage);
    buildColorLayout(stage);

    Node& reward = row(*dialog, 100, 18).node();
    picture(reward, "gem", 92);
    rewardText = &word(reward, "", fontSize::title);

    bar = &dialog->addChild("multipliers").add<MultiplierBar>();
    claimText = &button(*dialog, "claim", Tone::Video)
                     .icon(icons::video)
                     .label("")
                     .onClick(this, &LevelUpDialog::OnClaimBtnClick)
                     .text();
    button(*dialog, "continue", Tone::Go).label("Continue").onClick(this, &LevelUpDialog::OnBtnContinueClick);
}

void LevelUpDialog::buildScoreLayout(Node& stage) {
    scoreLayout = &stage.addChild("score-layout").stretch();
    icon(*scoreLayout, icons::trophy, 170, colors::gold).node().at(0, 104);
    scoreText = &label(*scoreLayout, "", fontSize::huge);
    scoreText->node().at(0, -62).stretchX(metrics::margin, metrics::margin);
    caption(*scoreLayout, "MILESTONE REACHED");
}

void LevelUpDialog::buildColorLayout(Node& stage) {
    colorLayout = &stage.addChild("color-layout").stretch();
    // Kept as a Graphic, whose one colour tints the whole heap while the grains keep their shades.
    colorDuneImage = &dune(*colorLayout);
    colorDuneImage->node().at(0, 20);
    caption(*colorLayout, "NEW COLOR UNLOCKED");
}

}  // namespace pellora

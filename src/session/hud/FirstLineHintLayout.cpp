#include <numbers>

#include "engine/kit/Kit.h"
#include "engine/time/Animator.h"
#include "session/SandGameUIManager.h"
#include "session/hud/HudLayout.h"

namespace pellora {

namespace {
constexpr float captionY = 580;
constexpr float arrowY = 60;
constexpr float arrowThickness = 14;
constexpr float arrowHeadSize = 76;
/// The arrow breathes between these two lengths; the longer one nearly touches the walls.
constexpr float arrowShort = 660;
constexpr float arrowLong = 770;
/// In the place of the power-up buttons, which are hidden meanwhile.
constexpr float instructionY = -666;

constexpr float handSize = 170;
constexpr Vec2 handFrom{24, -545};
constexpr Vec2 handTo{24, -230};

constexpr float loopSeconds = 1.6f;
constexpr float finishSeconds = 0.4f;

Node& addArrow(Node& hint) {
    Node& arrow = hint.addChild("arrow").at(0, arrowY).sized(arrowShort, arrowThickness);
    arrow.add<Shape>(kit::colors::gold, ShapeStyle::round);
    const auto addHead = [&arrow](const char* glyph, Anchor end, float x) {
        Text& head = kit::icon(arrow, glyph, arrowHeadSize, kit::colors::gold);
        head.shadowOffset = {0, 0};
        head.node().anchor(end).at(x, 0);
    };
    constexpr float overhang = 22;
    addHead(kit::icons::back, Anchor::Left, -overhang);
    addHead(kit::icons::forward, Anchor::Right, overhang);
    return arrow;
}

bool hasBegun(const Board2d& board) {
    // While a line clears, its grains no longer count as sand, yet they are still on show.
    return SandGameManager::Instance->activePiece || board.isShapeWaiting || board.fallingIsPaused ||
           board.GetLowestEmptyRow() > 0;
}
}  // namespace

void layOutFirstLineHint(SandGameUIManager& ui) {
    Node& hint = ui.hud->addChild("firstLineHint").stretch().setActive(false);
    hint.scale = ui.world->scale;
    kit::label(hint, "Join both walls\nwith one color", kit::fontSize::heading)
        .node()
        .at(0, captionY)
        .sized(0, 0);
    Node& instruction = kit::label(hint, "Drag the pieces onto the board").node().at(0, instructionY);
    Node& arrow = addArrow(hint);
    Node& hand = kit::picture(hint, "board/hand", handSize).node();

    const auto swell = [](float t) { return std::sin(t * std::numbers::pi_v<float>); };
    ui.PlayTutorialAnim = hint.add<Animator>();
    ui.PlayTutorialAnim->define("DoubleArrow")
        .track(0, loopSeconds, Ease::Linear,
               [&hint, &instruction, &arrow, &hand, swell, board = ui.board](float t) {
                   hint.alpha = 1;
                   instruction.setActive(true);
                   arrow.sized(mix(arrowShort, arrowLong, swell(t)), arrowThickness);
                   hand.setLocalPosition(mix(handFrom, handTo, Ease(Ease::InOutQuart)(t)));
                   hand.alpha = hasBegun(*board) ? 0 : clamp01(3 * swell(t));
               })
        .looping();
    // The power-up buttons come back at once in the instruction's place, so it goes at once.
    ui.PlayTutorialAnim->define("Finish")
        .track(0, finishSeconds, Ease::OutQuad,
               [&hint, &instruction](float t) {
                   instruction.setActive(false);
                   hint.alpha = 1 - t;
               })
        .event(finishSeconds, [&hint] { hint.setActive(false); });
}

}  // namespace pellora

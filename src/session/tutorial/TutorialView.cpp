// How the game screen looks while the demo plays.
#include "board/Board2d.h"
#include "board/theme/ThemeManager.h"
#include "engine/core/Assets.h"
#include "engine/kit/Kit.h"
#include "engine/scene/Camera.h"
#include "engine/time/Tween.h"
#include "foundation/json/Json.h"
#include "session/SandGameManager.h"
#include "session/tutorial/TutorialManager.h"

namespace pellora {

namespace {
constexpr const char* rule = "Join <color=#FFD23F>both walls</color> with\none color to clear it!";

constexpr float demoBackgroundScale = 0.9f;
constexpr float demoHalfHeight = 5.25f;
constexpr float blackoutSeconds = 0.025f;

constexpr float popSeconds = 0.25f;
constexpr float popStartScale = 0.7f;

// Canvas units. The caption stands in the board, above the game-over line.
constexpr float titleY = 772;
constexpr float titleWidth = 480;
constexpr float captionY = 556;
constexpr Vec2 captionSize{720, 180};
constexpr float continueY = -668;
constexpr float crossX = 322;
constexpr float crossSize = 100;

// An empty handle is passed over, which is what lets parts of the view be left out.
void setShown(const Handle<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

// OutBack overshoots: the node grows from 0.7 to a little beyond full size before it rests at 1.
void popIn(Node& node) {
    node.scale = Vec2(popStartScale);
    tween::scale(node, 1, popSeconds).ease(Ease::OutBack);
}

/// Enlarges a picture that fills the screen, so that it still does at the demo's scale. Not before the demo,
/// because at its first size the picture is the splash's, which is rasterised already.
void addBleed(Node& picture) {
    // Once enlarged, the picture is taller than the canvas, so a later showing does not enlarge it
    // again.
    const bool hasBleed = picture.size().y > Canvas::height();
    if (hasBleed) return;
    constexpr float spare = 4;
    // Dividing by the demo's scale cancels it: a height of 1800 becomes 2004, and 0.9 of that is
    // still about 1804.
    const Vec2 size = picture.size() / demoBackgroundScale + spare;
    picture.anchor(Anchor::Centre).sized(size.x, size.y);
}

void layOut(TutorialManager& tutorial, Node& root) {
    Node& texts = root.addChild("tutorialTexts").stretch().setActive(false);
    kit::label(texts, "HOW TO PLAY", kit::fontSize::title, kit::colors::gold)
        .node()
        .at(0, titleY)
        .sized(titleWidth, 0);
    Text& caption = kit::label(texts, rule, kit::fontSize::heading);
    const float boardScale = tutorial.view.boardScale;
    // Place and size both follow the board: at a boardScale of 0.8 the caption stands at 444.8,
    // while the title keeps its place.
    caption.node().at(0, captionY * boardScale).sized(captionSize.x, captionSize.y).scale = Vec2(boardScale);
    caption.colorTags = true;

    auto& next = kit::button(root, "continue", kit::Tone::Go).at(0, continueY).label("CONTINUE");
    auto& cross = kit::iconButton(root, "close", kit::icons::close).at(crossX, titleY);
    cross.node().scale = Vec2(crossSize / kit::metrics::iconButtonSize);
    for (kit::ThickButton* button : {&next, &cross}) {
        button->onClick(&tutorial, &TutorialManager::OnBtn_CompleteTutorial).node().setActive(false);
    }
    tutorial.tutorialTexts = texts;
    tutorial.continueButton = next.node();
    tutorial.crossButton = cross.node();
}
}  // namespace

void TutorialManager::SetTutorialView() {
    // Gives the camera its wider reach and the backdrop its smaller scale. The black it also sets
    // is only a start: the backdrop turns white below, and the sky gets a tween from its play
    // colour to black.
    blendToPlayView(0);
    if (view.backgroundImage) {
        addBleed(view.backgroundImage->node());
        view.backgroundImage->color = Color::white();
    }
    tween::value(showing_, view.cameraBackgroundColor, Color::black(), blackoutSeconds,
                 [](Color color) { camera().background = color; });
    showPanels(false);
}

void TutorialManager::blendToPlayView(float t, Color cameraFrom, Color backgroundFrom) const {
    camera().background = mix(cameraFrom, view.cameraBackgroundColor, t);
    // Camera() makes a fresh camera, whose default half height is the one that play returns to.
    camera().halfHeight = mix(demoHalfHeight, Camera().halfHeight, t);
    if (!view.backgroundImage) return;
    view.backgroundImage->node().scale = Vec2(mix(demoBackgroundScale, 1.0f, t));
    view.backgroundImage->color =
        mix(backgroundFrom, ThemeManager::Instance().currentGamePlayTheme.backgroundData.color, t);
}

void TutorialManager::showPanels(bool shown) const {
    setShown(view.topPanel, shown);
    for (const auto& object : view.topPanelObjectsToHide) setShown(object, shown);
    setShown(view.bottomPanel, shown);
    setShown(tutorialTexts, !shown);
}

// The top of the play screen comes in as the demo's still sand and its captions fade.
void TutorialManager::bringBackPlay(float t) const {
    // Changed only where it holds a value, which holdStill gives it; at t = 0.25 it stands at
    // 0.75.
    if (auto& still = SandGameManager::Instance->board().stillSand) still = 1 - t;
    // At t = 1 alpha goes back to 1 instead of ending at 0, so that the captions can be seen in
    // the next showing; finish() then hides their node.
    if (tutorialTexts) tutorialTexts->alpha = t < 1 ? 1 - t : 1;
    // A copy, so that adding the panel does not lengthen the view's own list. The bottom panel is
    // not among these and returns only with showPanels(true).
    std::vector<Handle<Node>> top = view.topPanelObjectsToHide;
    top.push_back(view.topPanel);
    for (const Handle<Node>& shown : top) {
        // showPanels(false) had switched these nodes off, so alpha alone would not bring them
        // back.
        setShown(shown, true);
        if (shown) shown->alpha = t;
    }
}

void TutorialManager::showButtons(bool shown) const {
    setShown(continueButton, shown);
    setShown(crossButton, shown);
    if (shown && continueButton) popIn(*continueButton);
}

TutorialManager& buildTutorial(Node& canvas, TutorialView view) {
    Node& root = canvas.addChild("TutorialManager").stretch();
    auto& tutorial = root.add<TutorialManager>();
    // Set before layOut, which reads boardScale from it for the caption.
    tutorial.view = std::move(view);
    layOut(tutorial, root);

    tutorial.boardDataJson = readAsset("data/tutorial-board.json");
    tutorial.PopulateBoardData();
    // Unlike the picture, the moves have no empty fallback: value() is taken without a default.
    TutorialMoves moves = fromJsonOrThrow<TutorialMoves>(readAsset("data/tutorial-moves.json")).value();
    tutorial.piecesSequence = std::move(moves.piecesSequence);
    tutorial.piecePlacements = std::move(moves.piecePlacements);
    return tutorial;
}

}  // namespace pellora

/*
 * Runs a score pop-up from its creation to its own destruction. `onCreate` builds three empty
 * lines and a spark source under a flight node, and `Init` fills in the lines, places the pop-up,
 * starts one animation and sets a timer that destroys it. The component's node holds the position
 * on screen while the flight node carries the rise and the fade, so `keepBelow` can still shift a
 * pop-up that is already moving. Lines that do not apply stay empty, and measuring skips them.
 */
#include "session/feedback/ScoreAnim.h"

#include "engine/kit/Kit.h"
#include "engine/scene/Camera.h"
#include "engine/time/Tween.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/widgets/FontManager.h"
#include "session/feedback/Sparkles.h"
#include "session/tutorial/TutorialManager.h"

namespace pellora {

namespace {
constexpr float lifeSeconds = 5;
constexpr float liftPerRatio = 20;
constexpr float tutorialScale = 0.5f;

/// The points of a placement are smaller than those of a clear.
constexpr float placementSize = 76;
constexpr float comboY = 128;
constexpr float praiseY = 262;
constexpr float praiseTilt = 5;
constexpr float lineWidth = 760;
constexpr float outlinePerSize = 0.05f;
constexpr float darkestWithDarkEdge = 0.55f;
constexpr int sparksPerCombo = 10;
constexpr int mostSparks = 40;

constexpr float riseDistance = 130;
// Seconds from the start.
constexpr float popSeconds = 0.3f;
constexpr float comboStart = 0.12f;
constexpr float praiseStart = 0.25f;
constexpr float placementSeconds = 0.9f;
constexpr float clearSeconds = 1.6f;
constexpr float fadeSeconds = 0.35f;
constexpr float fadeAwaySeconds = 0.15f;

/// Every line has an edge that shows on the dark board: white round dark letters, and round light ones (white
/// too) a violet that is darker than they are but lighter than the board.
Color outlineFor(Color letters) {
    // A weighted brightness from 0 to 1. Pure red gives 0.3 and gets the light edge; pure green
    // gives 0.59 and gets the dark one.
    const float lightness = 0.3f * letters.r + 0.59f * letters.g + 0.11f * letters.b;
    return lightness < darkestWithDarkEdge ? kit::colors::text : kit::colors::panelEdge;
}

/// On a node of its own, which pops while the label keeps its scale.
Text& addLine(Node& parent, std::string name, float y, float size, Color color) {
    Text& line = kit::label(parent.addChild(std::move(name)).at(0, y), "", size, color);
    line.node().sized(lineWidth, 0);
    line.outlineWidth = size * outlinePerSize;
    line.outlineColor = outlineFor(color);
    return line;
}

std::function<void(float)> pop(const Text& line) {
    // `t` arrives already eased, so with OutBack the scale passes 1 before it settles.
    return [holder = line.node().parent()](float t) { holder->scale = Vec2(t); };
}
}  // namespace

void ScoreAnim::onCreate() {
    flight_ = &node().addChild("flight");
    sparks_ = &flight_->addChild("sparks").add<Particles>(sparkleBurst());
    scoreIncrementText = &addLine(*flight_, "score", 0, kit::fontSize::huge, kit::colors::text);
    comboCounterText = &addLine(*flight_, "combo", comboY, kit::fontSize::title, kit::colors::gold);
    praiseText = &addLine(*flight_, "praise", praiseY, kit::fontSize::huge, kit::colors::pink);
    praiseText->node().rotation = praiseTilt;
    animator_ = &node().add<Animator>();
}

void ScoreAnim::Init(int score, int comboCount, Color color, float heightIncreaseRatio, Vec2 pos,
                     int randomIndex) {
    // Font, text and size all have to be set before `keepOnScreen`, which measures the score line.
    if (const auto font = FontManager::instance->GetTMPCustomPlacementFont()) {
        for (Text* line : {scoreIncrementText, comboCounterText, praiseText}) line->font = *font;
    }
    if (comboCount > 1) comboCounterText->setText(fmt::format("Combo {}", comboCount));
    // Combos 3, 6, 9 and so on are praised. Only then is `randomIndex` used, and `at` throws if it
    // is outside the ten words.
    if (comboCount > 1 && comboCount % praiseEvery == 0) {
        praiseText->setText(praiseStrings.at(randomIndex));
        SoundManager::instance->PlayAppriciationSound(randomIndex);
    }
    scoreIncrementText->setText(fmt::format("+ {}", score));
    scoreIncrementText->color = color;
    scoreIncrementText->outlineColor = outlineFor(color);
    // The scale goes on the label's own node, since the pop overwrites that of its parent.
    scoreIncrementText->node().scale =
        Vec2(TutorialManager::Instance().isVisualTutorialRunning ? tutorialScale : 1);

    // A combo count of 0 marks a placement, which gets smaller points, no sparks and a shorter
    // flight.
    const bool isClear = comboCount > 0;
    if (isClear) {
        sparks_->style.palette.push_back(color);
        // Ten sparks per combo: 1 gives 10, 3 gives 30, and from 4 on it stays at 40.
        sparks_->burst(std::min(comboCount, mostSparks / sparksPerCombo) * sparksPerCombo);
    } else {
        scoreIncrementText->fontSize = placementSize;
    }

    node().setWorldPosition(pos);
    // The lift is added in local units after the screen position is set, so it scales with the
    // canvas. A ratio of 2 lifts by 40.
    node().setLocalPosition(node().localPosition() + Vec2(0, heightIncreaseRatio * liftPerRatio));
    keepOnScreen();
    fly(isClear ? clearSeconds : placementSeconds);
    // Well past the longest flight of 1.6 s, so the node is never removed while it can still be
    // seen.
    delayedCall(this, lifeSeconds, [this] { node().destroy(); });
}

// Measures the highest point that a line with text will reach, including the whole rise still to
// come, so it needs the texts from `Init`. A line at 128 that is 60 tall reaches 128 + 30 + 130 =
// 288. With the node at 1000, a scale of 1 and `top` at 1200, that makes 1288, and the node moves
// down by 88.
void ScoreAnim::keepBelow(float top) {
    float reach = 0;
    for (const Text* line : {scoreIncrementText, comboCounterText, praiseText}) {
        if (line->text().empty()) continue;
        const float lineTop = line->node().parent()->localPosition().y + line->preferredSize().y / 2;
        reach = std::max(reach, riseDistance + lineTop);
    }
    const Vec2 at = node().worldPosition();
    const float highest = at.y + reach * node().worldTransform().scale().y;
    if (highest > top) node().setWorldPosition({at.x, at.y - (highest - top)});
}

/// A piece dropped at the right wall scores at the last column, which on a narrow screen is its very edge.
void ScoreAnim::keepOnScreen() {
    const float reach =
        std::min(scoreIncrementText->preferredSize().x, lineWidth) / 2 * node().worldTransform().scale().x;
    const Vec2 at = node().worldPosition();
    // With a reach of 150 on a screen 1080 wide, x = 1070 becomes 930 and x = 20 becomes 150.
    // `std::clamp` would be undefined if the text were wider than the screen; here the right-hand
    // limit wins in that case.
    node().setWorldPosition({std::min(std::max(at.x, reach), screenSize().x - reach), at.y});
}

// The tracks overlap on one timeline: the lines pop one after another while the flight node rises
// throughout. The fade takes up the last 0.35 s, so it starts at 1.25 s for a clear and at 0.55 s
// for a placement.
void ScoreAnim::fly(float seconds) {
    const Ease springy(Ease::OutBack, 2);
    animator_->define("Start")
        .track(0, popSeconds, springy, pop(*scoreIncrementText))
        .track(comboStart, popSeconds, springy, pop(*comboCounterText))
        .track(praiseStart, popSeconds, springy, pop(*praiseText))
        .track(0, seconds, Ease::OutSine, [this](float t) { flight_->at(0, riseDistance * t); })
        .track(seconds - fadeSeconds, fadeSeconds, Ease::InQuad, [this](float t) { flight_->alpha = 1 - t; });
    animator_->play("Start");
}

void ScoreAnim::fadeAway() {
    // Has to come first, because the fade track writes the same alpha as the tween below. The
    // timer from `Init` still destroys the node.
    animator_->stop();
    tween::alpha(*flight_, 0, fadeAwaySeconds);
}

ScoreAnim& buildScoreAnim(Node& parent) {
    return parent.addChild("ScoreAnim").add<ScoreAnim>();
}

void fadeScoreAnims(const Node& parent) {
    for (Node* child : parent.children()) {
        if (auto* popup = child->get<ScoreAnim>()) popup->fadeAway();
    }
}

void removeScoreAnims(const Node& parent) {
    for (Node* child : parent.children()) {
        // Deactivating first takes it off the screen whenever the destruction itself is carried
        // out.
        if (child->get<ScoreAnim>()) child->setActive(false).destroy();
    }
}

}  // namespace pellora

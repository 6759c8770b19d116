/*
 * Checks the pop-ups and loops that answer a move: the score with its combo and praise lines, the
 * combo counter, bar and glow, the pulsing backing and the praise words. Components are put on the
 * canvas, set off by a call or two, and read back through their nodes while simulated time passes.
 * Several of the effects must also clean up after themselves, by destroying the popup, parking the
 * digits below the screen or ending their tweens.
 */
#include <gmock/gmock.h>

#include "engine/kit/Style.h"
#include "session/feedback/ComboAnimController.h"
#include "session/feedback/ComboBarAnimController.h"
#include "session/feedback/GoodJobAnim.h"
#include "session/feedback/ScoreAnim.h"
#include "session/feedback/ScoreBgAnimation.h"
#include "session/feedback/ScoreGlowAnim.h"
#include "session/tutorial/TutorialManager.h"
#include "support/FoundationTest.h"
#include "support/Sounds.h"
#include "support/Ui.h"

namespace pellora {
namespace {

using testing::UnorderedElementsAreArray;

constexpr Vec2 middle{540, 960};

class FeedbackTest : public FoundationTest {
protected:
    template <class T>
    T& started() {
        // The frame lets the new component start before a test calls it.
        T& component = addNamed<T>(*canvas);
        runFrames(1);
        return component;
    }

    template <class T>
    T& part(const char* name) const {
        // Neither the node nor the component is checked, so name has to exist on the canvas and
        // carry a T.
        return *canvas->find(name)->get<T>();
    }
};

TEST_F(FeedbackTest, AScoreNamesItsComboAndPraisesEveryThird) {
    const struct {
        int combo;
        std::vector<std::string> texts;
        size_t sounds;
    } cases[] = {
        {0, {"+ 28"}, 0},
        {1, {"+ 28"}, 0},
        {2, {"+ 28", "Combo 2"}, 0},
        {3, {"+ 28", "Combo 3", "well done"}, 1},
        {4, {"+ 28", "Combo 4"}, 0},
        {6, {"+ 28", "Combo 6", "well done"}, 1},
    };
    // The combo line appears from 2 on, and the praise, with its one sound, at 3 and 6.
    for (const auto& [combo, texts, sounds] : cases) {
        SCOPED_TRACE(combo);
        const SoundSpy spy;
        const Handle<ScoreAnim> popup = buildScoreAnim(*canvas);
        popup->Init(28, combo, Color::white(), 1, middle, 9);
        EXPECT_EQ(popup->node().worldPosition(), middle + Vec2(0, 20));
        runSeconds(0.6);
        EXPECT_THAT(visibleTexts(), UnorderedElementsAreArray(texts));
        EXPECT_EQ(spy.played.size(), sounds);
        runSeconds(4.5);
        // The popup destroys itself within 5.1 s, which empties the handle.
        EXPECT_FALSE(popup);
    }
}

TEST_F(FeedbackTest, AScoreStaysOnScreenAndIsHalvedInTheTutorial) {
    TutorialManager::Instance().isVisualTutorialRunning = true;
    ScoreAnim& popup = buildScoreAnim(*canvas);
    popup.Init(1234, 1, Color::white(), 1, {1075, 900}, 0);
    const Text& points = *popup.node().find("score")->getInChildren<Text>();
    EXPECT_EQ(points.node().scale, Vec2(0.5f));
    // Centred at 1075, the number would run past the right edge at 1080, so the popup has to move
    // left; half a unit is left for rounding.
    EXPECT_LE(popup.node().worldPosition().x + points.preferredSize().x / 2, 1080.5f);
}

TEST_F(FeedbackTest, EveryScoreHasAnEdgeThatShowsOnTheBoard) {
    // The wand's white, a placement's grey, and a dark and a light sand.
    for (const Color letters :
         {Color::white(), Color(0.5f, 0.5f, 0.5f), kit::colors::blue, kit::colors::gold}) {
        ScoreAnim& popup = buildScoreAnim(*canvas);
        popup.Init(196, 3, letters, 1, middle, 0);
        for (const char* line : {"score", "combo", "praise"}) {
            SCOPED_TRACE(line);
            const Text& text = *popup.node().find(line)->getInChildren<Text>();
            EXPECT_GT(text.outlineWidth, 0);
            // An outline in the colour of the well or of the letters themselves would not set them
            // off.
            EXPECT_NE(text.outlineColor, kit::colors::well);
            EXPECT_NE(text.outlineColor, text.color);
        }
    }
}

TEST_F(FeedbackTest, AScoreRisesNoHigherThanItIsAllowedTo) {
    constexpr float top = 1500;
    ScoreAnim& popup = buildScoreAnim(*canvas);
    popup.Init(26, 3, Color::white(), 1, {540, 1480}, 0);
    // The start at 1480 leaves 20 units up to the limit. The loop adds half a line's height to its
    // centre, so the top edge is what must stay below.
    popup.keepBelow(top);
    // The end of the rise.
    runSeconds(1.55);
    for (const char* line : {"score", "combo", "praise"}) {
        SCOPED_TRACE(line);
        const Text& text = *popup.node().find(line)->getInChildren<Text>();
        EXPECT_LE(text.node().worldPosition().y + text.preferredSize().y / 2, top + 1);
    }
}

TEST_F(FeedbackTest, TheComboCounterShowsItsDigitsAndParksAgain) {
    auto& counter = started<ComboAnimController>();
    const Node& digits = *canvas->find("comboValueImage");
    counter.ShowComboAnimationNew(middle, 0);
    // The digits wait below the screen, at a negative y, and a combo of 0 does not bring them up.
    EXPECT_LT(digits.worldPosition().y, 0);

    for (const auto& [value, count, size] : {std::tuple{12, 2u, 250}, std::tuple{7, 1u, 195}}) {
        counter.ShowComboAnimationNew(middle, value);
        runSeconds(0.5);
        // 12 has two digit nodes and the larger frame of 250, 7 has one and 195.
        EXPECT_EQ(digits.children().size(), count);
        EXPECT_EQ(digits.size(), Vec2(size));
        EXPECT_EQ(digits.worldPosition().y, middle.y);
        runSeconds(1);
        EXPECT_LT(digits.worldPosition().y, 0);
    }

    int completions = 0;
    counter.StartAnimation([&] { ++completions; });
    runFrames(30);
    // Started without a value, the digits reach full size within 30 frames and are gone again by
    // 90.
    EXPECT_EQ(digits.scale, Vec2(1));
    runFrames(60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(digits.scale, Vec2(0));
}

TEST_F(FeedbackTest, TheComboBarBeatsUntilItIsDisabled) {
    auto& bar = started<ComboBarAnimController>();
    EXPECT_FALSE(bar.node().activeSelf());
    bar.ActivateComboBar();
    bar.PlayBarIndexAnimation(0, 21);
    bar.ShowElectricAnim();
    runSeconds(5);
    EXPECT_TRUE(bar.IsComboActive);
    EXPECT_EQ(bar.currIndex, 59);
    for (const char* loop : {"heartImage", "bubbleImg"}) EXPECT_TRUE(tween::isTweening(canvas->find(loop)));

    // Switching the canvas off disables the bar, which has to end its looping tweens; switching it
    // on again does not revive them.
    canvas->setActive(false).setActive(true);
    EXPECT_FALSE(bar.IsComboActive);
    EXPECT_FALSE(bar.node().activeSelf());
    for (const char* loop : {"heartImage", "bubbleImg"}) EXPECT_FALSE(tween::isTweening(canvas->find(loop)));
}

TEST_F(FeedbackTest, TheComboGlowFillsInThirdsOnlyWhileItPlays) {
    auto& glow = started<ScoreGlowAnim>();
    const auto fillAfter = [&](int step) {
        glow.UpdateComboSprite(step);
        runSeconds(1);
        return part<Shape>("comboFillImg").fillAmount;
    };
    EXPECT_EQ(fillAfter(2), 0);
    glow.PlayComboGlowAnim();
    // Two steps of three fill 2/3, and step 5 is capped at a full 1. Before the glow plays and
    // after it is stopped, the fill stays at 0.
    EXPECT_FLOAT_EQ(fillAfter(2), 2 / 3.0f);
    EXPECT_EQ(fillAfter(0), 0);
    EXPECT_EQ(fillAfter(5), 1);
    glow.StopComboGlowAnim();
    EXPECT_EQ(fillAfter(1), 0);
    EXPECT_EQ(part<Image>("comboOutline").color.a, 0);
}

TEST_F(FeedbackTest, TheScoreBackingPulsesForSevenSeconds) {
    Node& holder = canvas->addChild("holder");
    Node& backing = holder.addChild("backing");
    holder.add<ScoreBgAnimation>(backing);
    runSeconds(6.5);
    EXPECT_GT(backing.scale.x, 1.1f);
    runSeconds(0.6);
    EXPECT_FALSE(holder.activeSelf());
    EXPECT_FALSE(tween::isTweening(backing));
}

TEST_F(FeedbackTest, PraiseNeedsTwoLinesAndTakesItsWordsInTurn) {
    auto& praise = started<GoodJobAnim>();
    praise.Play(middle, 1);
    runSeconds(0.3);
    EXPECT_TRUE(visibleTexts().empty());
    praise.Play(middle, 7);
    runSeconds(0.3);
    EXPECT_TRUE(showsText(" !"));
    EXPECT_GT(part<Particles>("particles").count(), 0);

    for (const char* word :
         {"Amazing", "Excellent", "Good", "Great", "Unbelievable", "Amazing", "Amazing", "Excellent"}) {
        // The earlier praise has to be gone first, since the check expects the word to be the one
        // text visible. The words come in a fixed order, with Amazing twice in a row at the wrap.
        runSeconds(1.3);
        praise.PlayAnim(middle, 2, GoodJobAnim::nextWord);
        runSeconds(0.3);
        EXPECT_THAT(visibleTexts(), testing::ElementsAre(word));
    }
}

}  // namespace
}  // namespace pellora

/*
 * Plays the tutorial's demo moves on a live session and checks what they do to the board, the
 * camera, the backdrop and the saved records. Some tests set up a new player and call Init, while
 * the replay test puts sand on a running game and calls MoveForTutorial. They then step frames
 * until a condition holds, so a time limit is an upper bound and not an expected duration. The
 * widget tests at the end need no game session and build the help panel and the mask directly on
 * the canvas.
 */
#include <set>

#include <gmock/gmock.h>

#include "board/theme/ThemeManager.h"
#include "engine/ui/HitTest.h"
#include "foundation/json/Json.h"
#include "session/tutorial/HelpButtonTutorial.h"
#include "session/tutorial/TutorialManager.h"
#include "session/tutorial/TutorialMask.h"
#include "support/SessionTest.h"
#include "support/Ui.h"

namespace pellora {
namespace {

class TutorialTest : public SessionTest {
protected:
    static TutorialManager& tutorial() { return TutorialManager::Instance(); }

    // Both records are written before Init, so that the game starts up with them already in place.
    static void startAsNewPlayer() {
        TutorialManager::setVisualTutorialCompleted(false);
        PlayerPrefManager::Set(PlayerPrefKeys::TutorialShown, 0);
        game().Init();
    }

    static int grainsOf(SandColor color) {
        return static_cast<int>(std::ranges::count(board().cells, color, &SimpleTile::baseColor));
    }

    // The board as one JSON string, so that two moments can be compared with a plain equality and
    // a mismatch prints readably.
    static std::string picture() { return toJson(pictureOf(board().cells)); }
};

TEST_F(TutorialTest, EveryPassClearsTwoColoursAndStartsAfresh) {
    startAsNewPlayer();
    const std::string start = picture();
    const int firstShape = piece(0).shapeId;

    // The sweep's direction is drawn at random, and shifts the timing.
    for (int pass = 0; pass < 6; ++pass) {
        // One pass shows as a comboCount of 1, then 2, then 0. The first clear takes the blue
        // grains, and the return to 0 marks the fresh start, when picture and piece must match
        // those of the beginning.
        ASSERT_TRUE(runUntil([] { return grainsOf(SandColor::Blue) == 0; }, 8));
        EXPECT_EQ(board().comboCount, 1);
        ASSERT_TRUE(runUntil([] { return board().comboCount == 2; }, 3));
        EXPECT_EQ(tutorial().currentPieceIndex, 6);
        ASSERT_TRUE(runUntil([] { return board().comboCount == 0; }, 3));
        EXPECT_EQ(picture(), start);
        EXPECT_EQ(piece(0).shapeId, firstShape);
    }
    // Six passes make twelve clears, yet none of them may reach the player's score.
    EXPECT_EQ(profile().score(), 0);
    EXPECT_FALSE(game().isInputEnabled);
    EXPECT_FALSE(TutorialManager::isVisualTutorialCompleted());
}

TEST_F(TutorialTest, ContinueWaitsForTheMoveAndThenGivesTheGameBack) {
    // Read before the tutorial starts, to have the untouched colour to compare with at the end.
    const Color background = camera().background;
    startAsNewPlayer();
    runSeconds(1.9);
    EXPECT_FALSE(showsText("CONTINUE"));
    ASSERT_TRUE(runUntil([] { return piece(1).hand->activeSelf(); }));
    // The tap comes while the hand is out with a piece. The move still has to finish, which shows
    // as comboCount reaching 1, before the tutorial stops.
    tap("#close");
    EXPECT_FALSE(showsText("CONTINUE"));
    ASSERT_TRUE(runUntil([] { return board().comboCount == 1; }, 4));
    ASSERT_TRUE(runUntil([] { return !tutorial().isVisualTutorialRunning; }, 2));

    EXPECT_TRUE(TutorialManager::isVisualTutorialCompleted());
    EXPECT_TRUE(game().isInputEnabled);
    EXPECT_FLOAT_EQ(camera().halfHeight, 4.95f);
    EXPECT_EQ(camera().background, background);
    EXPECT_EQ(ui().backGroundImage->node().scale, Vec2(1));
    // Camera and scale are checked as soon as the tutorial stops, but the backdrop's colour only
    // after three more seconds.
    runSeconds(3);
    EXPECT_EQ(ui().backGroundImage->color,
              ThemeManager::Instance().currentGamePlayTheme.backgroundData.color);
    EXPECT_TRUE(pictureOf(board().cells).rows.empty());
    EXPECT_TRUE(isVisible("#pause"));
    EXPECT_FALSE(showsText("HOW TO PLAY"));
}

TEST_F(TutorialTest, TheHandCarriesTheNextPieceThroughNoScore) {
    startAsNewPlayer();
    // Both halves must hold in the same frame: the first clear is counted and its score text is
    // still up.
    ASSERT_TRUE(runUntil([] { return board().comboCount == 1 && showsText("+ "); }, 8));
    ASSERT_TRUE(runUntil([] { return piece(2).hand->activeSelf(); }, 4));
    runSeconds(0.2);
    EXPECT_FALSE(showsText("+ "));
}

TEST_F(TutorialTest, TheShrunkBackdropStillCoversTheScreen) {
    startAsNewPlayer();
    const Node& backdrop = ui().backGroundImage->node();
    EXPECT_EQ(backdrop.scale, Vec2(0.9f));
    // The bounds are a rectangle, so holding two opposite corners of the screen means holding all
    // of it.
    EXPECT_TRUE(backdrop.worldBounds().contains({0, 0}));
    EXPECT_TRUE(backdrop.worldBounds().contains(screenSize()));
}

TEST_F(TutorialTest, AReplayGivesTheRunningGameBack) {
    game().Init();
    // Sand of the player's own, which the replay must put aside and bring back.
    fill(0, 0, 1, 30, SandColor::Red);
    const std::string before = picture();
    const int shape = piece(2).shapeId;

    game().MoveForTutorial();
    waitFor("CONTINUE");
    EXPECT_NE(picture(), before);
    tap("CONTINUE");
    // The demo's picture has more rows than the player's single one, so a drop to one row or none
    // shows that it has been taken down. Two more frames let the handover finish before the exact
    // comparison.
    ASSERT_TRUE(runUntil([] { return pictureOf(board().cells).rows.size() <= 1; }));
    runFrames(2);
    EXPECT_FALSE(tutorial().isVisualTutorialRunning);
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(piece(2).shapeId, shape);
}

TEST_F(TutorialTest, TheAuthoringColourHelpersUseThePaletteAndTheGrainShades) {
    EXPECT_EQ(TutorialManager::GetColor(SandColor::Blue), gameScreen().GetBaseColorFromEnum(SandColor::Blue));
    // Green is 1, so the shaded green is the shade factor itself: a factor of 0.9 gives green 0.9
    // and red 0.45. Alpha must stay at 0.5.
    const Color base(0.5f, 1, 0.25f, 0.5f);
    std::set<float> shades;
    // The shade is drawn at random, so many draws are needed to see all three.
    for (int draw = 0; draw < 300; ++draw) {
        const Color shaded = TutorialManager::GetPixelColor(base);
        EXPECT_EQ(shaded.a, 0.5f);
        EXPECT_FLOAT_EQ(shaded.g, 2 * shaded.r);
        shades.insert(shaded.g);
    }
    EXPECT_EQ(shades, (std::set{0.8f, 0.9f, 1.0f}));
}

TEST_F(TutorialTest, APictureTakenFromTheBoardPassesTheCheckOncePadded) {
    setLogEnabled(true);
    std::vector<std::string> errors;
    const LogListener listener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    tutorial().CheckIntialData();

    fill(3, 2, 1, 4, SandColor::Green);
    tutorial().PopulateBoardDataFromCurrentBoard();
    tutorial().CheckIntialData();
    tutorial().Add5MoreInLastColorData();
    tutorial().CheckIntialData();
    // Three checks yield one error, from the unpadded picture. Its row holds 2 + 4 + 74 = 80
    // cells, and the padding raises the last run to 79, for a total of 85.
    EXPECT_THAT(errors, testing::ElementsAre("Row 0 has incorrect color data. Expected 85 but found 80"));
    EXPECT_EQ(toJson(tutorial().boardData),
              R"({"rows":[{"rowColorData":[{"sandColor":1000,"count":2},{"sandColor":2,"count":4},)"
              R"({"sandColor":1000,"count":79}]}]})");
}

using TutorialWidgetsTest = FoundationTest;

TEST_F(TutorialWidgetsTest, HelpOffersContinueAfterThreeSecondsAndSpreadsOutOnATablet) {
    auto& help = canvas->addChild("help").stretch().add<HelpButtonTutorial>();
    int continues = 0;
    help.OnContinueClicked.add(help, [&] { ++continues; });
    runSeconds(2.9);
    EXPECT_FALSE(showsText("CONTINUE"));
    runSeconds(0.2);
    tap("CONTINUE");
    EXPECT_EQ(continues, 1);

    // The second panel is built after the screen size changes, so the first one keeps its phone
    // layout and serves as the reference.
    camera().screenSize = {1536, 2048};
    const Node& tablet = canvas->addChild("help").stretch().add<HelpButtonTutorial>().node();
    const auto shift = [&](const char* name) {
        return tablet.find(name)->offset().y - help.node().find(name)->offset().y;
    };
    EXPECT_EQ(shift("Title"), 48);
    EXPECT_EQ(shift("Instructions"), -140);
}

TEST_F(TutorialWidgetsTest, TheSpotlightLetsTouchesThroughOnlyItsOpenCutout) {
    auto& mask = canvas->addChild("mask").stretch().add<TutorialMask>();
    const Vec2 spot(300, 500);
    // The cutout takes time to open: the spot still catches touches after 0.5 seconds and lets
    // them through after 0.8.
    mask.Set(spot, {200, 200}, true);
    runSeconds(0.5);
    EXPECT_TRUE(hitAt(spot).node);
    runSeconds(0.3);
    EXPECT_FALSE(hitAt(spot).node);
    // A cutout 200 wide ends 100 from its centre, so each of these points lies 10 beyond an edge.
    for (const Vec2 away : {Vec2(110, 0), Vec2(-110, 0), Vec2(0, 110), Vec2(0, -110)})
        EXPECT_TRUE(hitAt(spot + away).node);
    mask.Hide();
    runSeconds(0.6);
    EXPECT_FALSE(hitAt({900, 900}).node);
}

}  // namespace
}  // namespace pellora

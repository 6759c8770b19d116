/*
 * Plays the board through whole cycles of falling, settling, clearing, scoring and game over, and
 * checks the state after exact numbers of frames. `fill` sets up resting sand, `drop` sends a
 * piece through the board's own path, and the run helpers move the clock. The expected rows and
 * frame counts therefore pin the pacing as well as the outcome. The closing test mixes random
 * drops and removals, and follows each grain by a shade of its own.
 */
#include <map>
#include <set>

#include "engine/core/Random.h"
#include "foundation/screens/ScreenData.h"
#include "support/BoardTest.h"

namespace pellora {
namespace {

using enum SandColor;

class BoardCycle : public BoardTest {
protected:
    /// Completes a line along the floor.
    static void startClear(SandColor color) {
        // The arguments are row, column, height and width. 79 grains fill columns 0 to 78, and the
        // dropped one in column 79 joins them to the right wall.
        fill(0, 0, 1, 79, color);
        drop(0, 79, 1, 1, color);
    }

    static int rowOfLoneGrain() {
        // Looks for a drawn image and not for an occupied cell, because a falling grain leaves its
        // cell `Empty`. Some grain must be showing, since the result is used unchecked.
        return std::ranges::find(board().cells, true, [](const SimpleTile& t) { return t.image.active; })
            ->row;
    }

    /// Up to that row, in columns of two colours so that nothing clears.
    static void fillWithStripes(int rows) {
        // A group of one colour is a single column wide, so it can't reach from wall to wall. The
        // columns are filled from the floor, so nothing falls either.
        for (int col = 0; col < 80; ++col) fill(0, col, rows, 1, col % 2 ? Red : Blue);
    }
};

TEST_F(BoardCycle, APieceFallsFourRowsAtOnceAndThenFiveAFrame) {
    drop(20, 40, 1, 1, Red);
    // The drop itself moves the grain from row 20 to 16, and each frame then takes five rows. From
    // row 1 only one row is left, so the fourth frame lands it.
    for (const int row : {16, 11, 6, 1}) {
        EXPECT_EQ(rowOfLoneGrain(), row);
        EXPECT_EQ(tile(row, 40).cellState, CellState::Empty);
        EXPECT_TRUE(board().isShapeWaiting);
        runFrames(1);
    }
    EXPECT_EQ(tile(0, 40).cellState, CellState::Occupied);
    EXPECT_FALSE(board().isShapeWaiting);
    EXPECT_EQ(session().count("CheckAndShowAdBreak"), 1);
    EXPECT_EQ(globals().piecePlacedCount, 1);
}

TEST_F(BoardCycle, SandSinksThreeRowsAtOnceAndThenFourAFrame) {
    fill(20, 40, 1, 1, Red);
    board().OrganizePixels();
    // A second call during a run must not add a second set of steps: the grain is in row 17, three
    // below its start, and not in row 14.
    board().OrganizePixels();
    EXPECT_EQ(rowOfLoneGrain(), 17);
    runFrames(1);
    EXPECT_EQ(rowOfLoneGrain(), 13);

    board().SetOrganizePause(true);
    runFrames(5);
    // A pause ends the run and doesn't freeze it. One more row is taken, from 13 to 12, and then
    // the sand stays where it is, although it still hangs.
    EXPECT_EQ(rowOfLoneGrain(), 12);
    EXPECT_FALSE(board().isOrganizing);
}

TEST_F(BoardCycle, ASweepTakesTenColumnsOrSixRowsAFrameAndEmptiesItsCellsAfterTheDelay) {
    std::set<int> sweepLengths;
    // The direction of the sweep differs between rounds, and eight rounds have to show both.
    for (int round = 0; round < 8; ++round) {
        board().Reset();
        fill(0, 0, 12, 80, Red);
        bool swept = false;
        board().CheckForMatchingRows([&](bool matched) { swept = matched; });
        EXPECT_EQ(countOccupied(board().cells), 12 * 80);

        runFrames(1);
        // The first frame takes either columns 0 to 9, which include cell (11, 0), or six of the
        // twelve rows, which leave that cell occupied.
        const bool byColumns = !isOccupied(tile(11, 0));
        EXPECT_EQ(countOccupied(board().cells), byColumns ? 12 * 70 : 6 * 80);
        int frames = 1;
        for (; !swept && frames < 30; ++frames) runFrames(1);
        // 80 columns at ten a frame take 8 frames. By rows it takes 17, which is the full height
        // of 97 rows at six a frame, rounded up, so the empty rows above the sand count too.
        EXPECT_EQ(frames, byColumns ? 8 : 17);
        sweepLengths.insert(frames);

        runFrames(17);
        // Swept cells no longer count as occupied but keep their colour until the delay is over,
        // 18 frames after the sweep reports.
        EXPECT_EQ(grainsOf(Red), 12 * 80);
        runFrames(1);
        EXPECT_EQ(grainsOf(Red), 0);
    }
    EXPECT_EQ(sweepLengths.size(), 2u);
}

TEST_F(BoardCycle, ClearsChainAndScoreWithTheCombo) {
    fill(0, 0, 2, 80, Red);
    fill(2, 0, 3, 80, Blue);
    fill(5, 0, 1, 80, Green);
    // Belongs to no line, so it has to survive all three clears and end on the floor.
    fill(6, 10, 1, 1, Pink);
    board().OrganizePixels();
    ASSERT_TRUE(runUntil([] { return session().scores.size() == 2; }));
    // The shake comes with the third clear of the chain, not with the second.
    EXPECT_FALSE(session().cameraShake()->shaking());
    ASSERT_TRUE(runUntil([] { return session().scores.size() == 3; }));
    runFrames(1);
    EXPECT_NE(camera().position, Vec2(0));
    runUntilAtRest();
    runSeconds(0.5);

    // A full row is worth 36, multiplied by the combo. Two rows at combo 1 give 72, three rows at
    // combo 2 give 216, and one row at combo 3 gives 108.
    EXPECT_EQ(session().scores[0].points, 72);
    EXPECT_EQ(session().scores[1].points, 2 * 108);
    EXPECT_EQ(session().scores[2].points, 3 * 36);
    EXPECT_EQ(session().scores[2].color, session().GetBaseColorFromEnum(Green));
    EXPECT_EQ(countOccupied(board().cells), 1);
    EXPECT_EQ(tile(0, 10).baseColor, Pink);
    EXPECT_NEAR(length(camera().position), 0, 1e-6);
}

TEST_F(BoardCycle, TheComboLimitFollowsTheScore) {
    globals().comboLimit0K = 5;
    // A round score still belongs to the lower band: 100,000 keeps the limit of 5, and one point
    // more raises it to 10.
    for (const auto& [score, limit] :
         {std::pair{100'000, 5}, {100'001, 10}, {1'000'000, 10}, {1'000'001, 20}}) {
        profile().setScore(score);
        EXPECT_EQ(currentComboLimit(), limit);
    }
}

TEST_F(BoardCycle, AComboEndsAtTheThirdLandingWithoutAClear) {
    startClear(Red);
    runUntilAtRest();
    // The clear leaves the combo at 1. Two landings without a clear are forgiven and the third
    // resets it, with a single report to the session.
    for (const int comboAfter : {1, 1, 0}) {
        drop(9, 40, 1, 1, Blue);
        runUntilAtRest();
        EXPECT_EQ(board().comboCount, comboAfter);
    }
    EXPECT_EQ(session().count("OnComboReset"), 1);
}

TEST_F(BoardCycle, TheTutorialShowsScoresWithoutAddingThem) {
    session().tutorialRunning = true;
    startClear(Red);
    // No frame has run yet: a piece dropped on the floor lands, is matched and scores within the
    // call.
    EXPECT_TRUE(session().scores.empty());
    EXPECT_EQ(session().shownScores.at(0).points, 36);
}

TEST_F(BoardCycle, NothingIsCheckedWhileTheSessionLeaves) {
    session().leaving = true;
    startClear(Red);
    runSeconds(1);
    // The complete line of 80 is still there after a second, so the landing started no clear.
    EXPECT_EQ(grainsOf(Red), 80);
}

TEST_F(BoardCycle, AClearHoldsAFallingPieceAtAnySandSpeed) {
    for (const int speed : {4, 0}) {
        globals().sandSpeed = speed;
        board().Reset();
        startClear(Red);
        drop(50, 40, 1, 1, Blue);
        runFrames(15);
        // A free piece would have dropped four rows in the call itself, so finding it in row 50
        // after 15 frames shows that the clear holds it.
        EXPECT_EQ(tile(50, 40).baseColor, Blue);
        runUntilAtRest();
        EXPECT_EQ(tile(0, 40).baseColor, Blue);
        EXPECT_EQ(grainsOf(Red), 0);
    }
}

// Starts a clear, a held piece and a removal, so that `Reset` has all three to end at once.
TEST_F(BoardCycle, ResetEndsAFallASweepAndARemoval) {
    startClear(Red);
    drop(50, 40, 1, 1, Blue);
    board().DestoryTilesOfColor(Red);
    runFrames(1);
    board().Reset();
    EXPECT_FALSE(boardIsBusy());

    // New sand goes where the old sweep was at work, and two seconds give any leftover step time
    // to damage it. Columns 70 to 74 stay open, so the later green grain at column 75 completes no
    // line.
    fill(0, 0, 1, 70, Green);
    runSeconds(2);
    drop(30, 75, 1, 1, Green);
    runUntilAtRest();
    EXPECT_EQ(grainsOf(Green), 71);
    EXPECT_EQ(countOccupied(board().cells), 71);
}

TEST_F(BoardCycle, AStoppedClearLetsTheNextPieceFall) {
    startClear(Red);
    runFrames(2);
    board().StopMatchCheckCoroutine();
    drop(50, 40, 1, 1, Blue);
    runUntilAtRest();
    // The piece has left its starting row, so stopping the clear also lifted its hold on falling
    // pieces.
    EXPECT_EQ(tile(50, 40).baseColor, Clear);
}

TEST_F(BoardCycle, SandHoldsStillWhileGrainsAreRemoved) {
    fill(40, 0, 5, 10, Red);
    fill(45, 0, 5, 10, Blue);
    board().OrganizePixels();
    int completions = 0;
    board().DestroyTiles(board().GetTilesWithSameColor(Red), [&] { ++completions; });
    // An empty removal must report its completion as well, or a caller waiting for it would never
    // go on.
    board().DestroyTiles({}, [&] { ++completions; });
    runUntilAtRest();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(grainsOf(Red), 0);
    EXPECT_EQ(grainsOf(Blue), 50);
    EXPECT_FALSE(sandIsHanging());
}

TEST_F(BoardCycle, ARemovalSparesAPieceThatLandsWhereItsGrainsWere) {
    startClear(Red);
    runFrames(15);
    fill(1, 0, 1, 1, Green);
    // Cell (0, 40) is already being emptied by the clear when it is listed here, and the blue
    // grain lands in it later. The removal has to apply to the old grain and not to the cell. The
    // green grain in (1, 0) proves that the removal itself took place.
    board().DestroyTiles({&tile(0, 40), &tile(1, 0)});
    drop(1, 40, 1, 1, Blue);
    runUntilAtRest();
    EXPECT_EQ(grainsOf(Green), 0);
    EXPECT_EQ(tile(0, 40).baseColor, Blue);
}

TEST_F(BoardCycle, RevivesChooseColoursByCountSpreadAndTheTopRegion) {
    EXPECT_EQ(board().GetMostScatteredColor(), Clear);
    // Red has few grains but spans columns 0 to 60, while blue has the most and sits close
    // together. The densest and the most scattered colour are thus different ones.
    fill(0, 0, 1, 3, Red);
    fill(0, 60, 1, 1, Red);
    fill(0, 20, 2, 4, Blue);
    fill(2, 21, 1, 2, Green);
    fill(1, 24, 1, 1, Pink);
    fill(2, 23, 1, 1, Blue);
    fill(3, 22, 1, 1, Blue);

    const Board2d::ColorCounts counts = board().GetMostDenseColor();
    EXPECT_EQ(counts.colors, (decltype(counts.colors){{Blue, 10}, {Red, 4}, {Green, 2}, {Pink, 1}}));
    EXPECT_EQ(counts.total, 17);
    EXPECT_EQ(board().GetMostScatteredColor(), Red);

    // The top grain touches the other blue ones only at a corner.
    board().DestoryTilesOfHighestConnectedTileColor({});
    runUntilAtRest();
    EXPECT_EQ(grainsOf(Blue), 9);
    board().DestoryColorTilesOfMostScateredColor();
    board().DestoryTilesOfColors({Green, Pink});
    runUntilAtRest();
    // Of 17 grains, one blue, four red, two green and one pink are gone, which leaves nine blue.
    EXPECT_EQ(countOccupied(board().cells), 9);
}

TEST_F(BoardCycle, ACrowdedBoardIsReportedOnceAndFlashesNearTheLine) {
    // Returns the events counted since the test began, not those of this call. `Reset` doesn't
    // clear the count.
    const auto settleAt = [](int rows) {
        board().Reset();
        fillWithStripes(rows);
        board().OrganizePixels();
        return services().attributionEvents.size();
    };
    EXPECT_EQ(settleAt(63), 0u);
    EXPECT_EQ(settleAt(64), 1u);
    EXPECT_FALSE(session().DangerRedFlash()->activeSelf());
    // One row more brings no second event, even though the board was reset in between.
    EXPECT_EQ(settleAt(65), 1u);
    EXPECT_TRUE(session().DangerRedFlash()->activeSelf());
    EXPECT_EQ(settleAt(10), 1u);
    EXPECT_FALSE(session().DangerRedFlash()->activeSelf());
    // The low board of 10 rows armed the report again, so crowding it once more adds a second
    // event.
    EXPECT_EQ(settleAt(75), 2u);

    const auto& event = services().attributionEvents.back();
    EXPECT_EQ(event.name, "board_fill");
    EXPECT_EQ(event.params.at("fillPercentage"), "0.82");
    EXPECT_EQ(event.params.at("highestRowPercentage"), "1.00");
    // 75 full rows end at row 74, just under the line at row 75.
    EXPECT_FALSE(board().gameOverFlag);
}

TEST_F(BoardCycle, SandAtTheLineOffersToContinueAndThenEndsTheGame) {
    profile().setScore(1234);
    globals().isBackendInit = true;
    Globals::currentReviveCounts.set(2);
    screens().pushScreen(ScreenType::PauseScreen, {});
    fillWithStripes(75);
    // Lands on top of the full columns, in row 75, and so becomes the first grain at the line.
    drop(80, 40, 1, 1, Green);
    runUntilAtRest();
    EXPECT_TRUE(board().gameOverFlag);
    EXPECT_TRUE(tile(75, 40).animatorEnabled());
    // The pause screen that was open is gone: the offer takes its place and isn't stacked on it.
    EXPECT_EQ(screens().stackedScreens(), std::vector{ScreenType::ReviveScreen});

    const auto offer = std::any_cast<ContinueScreenData>(screenOf(ScreenType::ReviveScreen).record);
    // The answer goes back through the callback in the screen's record: `true` continues the game
    // and `false` gives it up.
    offer.hammerClick(true);
    EXPECT_EQ(session().count("Reset true"), 1);
    board().ResetGameOver();
    EXPECT_FALSE(tile(75, 40).animatorEnabled());

    offer.hammerClick(false);
    EXPECT_EQ(Globals::currentReviveCounts.get(), 0);
    EXPECT_EQ(services().analyticsEvents.at(0).params.at("score"), "1234");
    EXPECT_EQ(services().attributionEvents.back().name, "Gameover");
    // The saved game is kept until the board has greyed out, so the reset must not come with the
    // refusal.
    EXPECT_EQ(session().count("resetSavedGame"), 0);
    session().afterGreyOut();
    EXPECT_EQ(session().count("resetSavedGame"), 1);
    EXPECT_EQ(std::any_cast<GameOverScreenData>(screenOf(ScreenType::GameOverScreen).record).score, 1234);
    EXPECT_EQ(services().calls.back(), "showInterstitial GameOver");
}

/// Gives every grain a shade of its own, and follows them all from frame to frame.
class GrainLedger {
public:
    std::vector<Block2D> mint(int count, SandColor color) {
        std::vector<Block2D> blocks;
        for (int i = 0; i < count; ++i) {
            // The shade serves as the grain's identity and is compared exactly. Floats just above
            // 1 lie about 0.00000012 apart, so steps of 0.000001 remain distinct: the first grain
            // gets 1.000001, the second 1.000002.
            const float shade = 1 + static_cast<float>(++minted_) / 1e6f;
            blocks.push_back({.baseColor = color, .darkeningFactor = shade});
            grains_[shade] = {color};
        }
        return blocks;
    }

    /// Lets these grains go, and returns the check that they have.
    Action condemn(const TileList& tiles, const TileGrid& cells) {
        std::set<float> shades;
        // Shades are noted and not tiles, because a grain may move on and its cell may hold
        // another one by the time the check runs. The returned check refers to `cells`, which must
        // outlive it.
        for (const SimpleTile* tile : tiles) shades.insert(tile->darkeningFactor);
        for (const float shade : shades) grains_.at(shade).condemned = true;
        return [shades, &cells] {
            const auto escaped = [&](const SimpleTile& tile) {
                return shades.contains(tile.darkeningFactor);
            };
            EXPECT_EQ(std::ranges::count_if(cells, escaped), 0);
        };
    }

    void audit(const TileGrid& cells) {
        ++audits_;
        for (const SimpleTile& tile : cells) {
            // A falling grain sits in a cell whose state is `Empty`, so the state alone would miss
            // it.
            const bool holdsGrain = tile.cellState != CellState::Empty || tile.holdsFallingGrain;
            ASSERT_EQ(tile.image.active, holdsGrain) << "at " << tile.row << ", " << tile.col;
            if (!holdsGrain) continue;
            Grain& grain = grains_.at(tile.darkeningFactor);
            ASSERT_EQ(grain.color, tile.baseColor);
            // Each audit has its own number. If the grain already carries the present one, a
            // second cell of this pass is showing it.
            ASSERT_NE(std::exchange(grain.lastSeen, audits_), audits_) << "a grain was doubled";
            // Clears are started by the board and never pass through `condemn`, so their grains
            // are recognised by the state of the cell.
            if (tile.cellState == CellState::Destroying) grain.condemned = true;
            ASSERT_TRUE(grain.condemned || tile.image.color.a == 1) << "a grain is invisible";
        }
        // A grain not seen in this pass has left the board, which only a condemned one may do.
        // This also means that minted grains must be placed before the next audit.
        std::erase_if(grains_, [this](const auto& entry) {
            const bool gone = entry.second.lastSeen != audits_;
            EXPECT_TRUE(!gone || entry.second.condemned) << "a grain was lost";
            return gone;
        });
    }

    bool anyCondemned() const {
        return std::ranges::any_of(grains_, [](const auto& entry) { return entry.second.condemned; });
    }

private:
    struct Grain {
        SandColor color = Clear;
        bool condemned = false;
        int lastSeen = 0;
    };

    std::map<float, Grain> grains_;
    int minted_ = 0;
    int audits_ = 0;
};

TEST_F(BoardCycle, NoGrainIsLostDoubledOrHiddenAmongOverlappingDropsClearsAndRemovals) {
    // The line is raised to the full height of the grid, so that tall heaps don't end the game and
    // stop the drops.
    globals().GameOverLineLimit = 97;
    // A fixed seed repeats the same run, so a failure can be reproduced.
    Random dice(7);
    GrainLedger ledger;
    int dropsIntoMovingSand = 0;
    int removalsDuringClears = 0;

    for (int frame = 0; frame < 4000 && !HasFailure(); ++frame) {
        if (frame % 500 == 0) globals().sandSpeed = dice.range(1, 7);
        // The main colour holds for 150 frames, so that lines can form. The integer division gives
        // 0 for rolls below 7, so only a roll of 7 mixes in the next colour.
        const SandColor color = sandColorOfIndex((frame / 150 + dice.range(0, 8) / 7) % 3);
        const IntMatrix piece(dice.range(1, 3) * 7, dice.range(1, 5) * 7, 1);
        const int row = dice.range(0, 70);
        // Rolls beyond the edges are pulled back to the walls, where lines need their ends. A
        // piece 14 wide rolled at column 75 goes to 66.
        const int col = std::clamp(dice.range(-10, 80), 0, 80 - piece.cols());
        if (!board().isShapeWaiting && dice.range(0, 3) == 0 && board().CanPlacePiece(piece, row, col)) {
            dropsIntoMovingSand += board().isOrganizing;
            board().PlacePiece(piece, row, col, ledger.mint(piece.rows() * piece.cols(), color));
        }
        // Removals are made likelier while a clear holds the falling pieces, since that overlap is
        // the rare case wanted here.
        if (dice.range(0, board().fallingIsPaused ? 90 : 300) == 0) {
            removalsDuringClears += board().fallingIsPaused;
            const TileList grains = board().GetTilesWithSameColor(sandColorOfIndex(dice.range(0, 3)));
            // The grains are condemned before the removal starts, as the argument is evaluated
            // first, and the returned check runs on completion.
            board().DestroyTiles(grains, ledger.condemn(grains, board().cells));
        }
        runFrames(1);
        ledger.audit(board().cells);
        // Sand may hang only while something is still under way that can bring it down.
        EXPECT_TRUE(boardIsBusy() || !sandIsHanging());
    }
    // Auditing goes on while the last moves run out, so grains that vanish after the final drop
    // are accounted for too.
    EXPECT_TRUE(runUntil([&] {
        ledger.audit(board().cells);
        return !boardIsBusy();
    }));
    EXPECT_FALSE(ledger.anyCondemned());
    EXPECT_FALSE(sandIsHanging());

    // The run must really have mixed them.
    EXPECT_GT(dropsIntoMovingSand, 50);
    EXPECT_GT(removalsDuringClears, 3);
    EXPECT_GT(session().scores.size(), 10u);
}

}  // namespace
}  // namespace pellora

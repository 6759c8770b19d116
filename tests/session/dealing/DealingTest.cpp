/*
 * Deals many trays and checks which colours land in which slot, then checks how the session comes
 * to suspect a player of following a pattern. The two halves meet in the global suspect flag and
 * pattern type: the dealing tests set them directly, while the later ones let the game derive them
 * from the board, the combo and the sides where pieces drop. A suspect player gets harder trays
 * once the combo is long enough. Results are random, so most dealing tests compare sets collected
 * over many deals.
 */
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "board/difficulty/GameDifficultyManager.h"
#include "board/pattern/PatternDetector.h"
#include "platform/storage/Files.h"
#include "support/SessionTest.h"

namespace pellora {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using Tray = std::vector<ColorDealer::PieceColors>;

// Enough to see every colour that can occur: one drawn just once in eight would be missed with a
// chance of (7/8)^200, about 3 in a million million.
constexpr int deals = 200;

class Dealing : public SessionTest {
protected:
    // Takes only the first colour of each piece; the second one of a striped piece does not count
    // here.
    static ColorIndices mainColors(const Tray& tray) {
        ColorIndices colors;
        for (const auto& piece : tray) colors.push_back(indexOfSandColor(piece.at(0)));
        return colors;
    }

    /// For each slot, every main colour that many deals put there.
    std::vector<std::set<int>> colorsSeen(const DealSituation& situation) {
        std::vector<std::set<int>> seen(traySlotCount);
        for (int deal = 0; deal < deals; ++deal) {
            const ColorIndices colors = mainColors(dealer.dealTray(situation));
            // Only neighbouring slots must differ. Slots 0 and 2 may match, and have to when two
            // colours serve three slots, as in 2, 3, 2.
            EXPECT_TRUE(colors.size() == 3 && colors[0] != colors[1] && colors[1] != colors[2]);
            for (int slot = 0; slot < traySlotCount; ++slot) seen[slot].insert(colors.at(slot));
        }
        return seen;
    }

    // Plays with four colours and none on top, so the combo is the only thing that varies. Two
    // entries of the same colour do not count as a stripe.
    int stripedPieces(int combo) {
        const Tray tray = dealer.dealTray({4, {}, combo, std::nullopt});
        return static_cast<int>(std::ranges::count_if(
            tray, [](const auto& piece) { return piece.size() == 2 && piece[0] != piece[1]; }));
    }

    // Sets the result of the detection without playing for it; flag and pattern type belong
    // together, as the type decides about striped pieces.
    static void suspect(PatternType pattern) {
        globals().isHackeruser = true;
        globals().patternType = static_cast<int>(pattern);
    }

    /// Against the left wall, during a long combo.
    static void layStaircase() {
        // Row 0 is 60 grains wide and each row above is one shorter, down to a single grain in row
        // 59. The height falls by one per column from the left wall.
        for (int row = 0; row < 60; ++row) fill(row, 0, 1, 60 - row, SandColor::Red);
        board().comboCount = 10;
    }

    // Keeps state between trays, so within one test a deal can depend on the ones before it.
    ColorDealer dealer;
};

// With four colours and 0 and 1 on top, 2 and 3 are buried. Medium buries slot 0, and slot 1 too
// once the fifth value is given; Extreme buries all slots, and BonusEase deals only from the top.
// When all four colours are on top there is nothing buried to deal, and Extreme falls back to any
// colour.
TEST_F(Dealing, TheLevelDealsItsShareOfTheTray) {
    using enum DifficultyLevel;
    const std::set<int> any{0, 1, 2, 3};
    const std::set<int> top{0, 1};
    const std::set<int> buried{2, 3};
    EXPECT_THAT(colorsSeen({4, {0, 1}, 0, std::nullopt}), Each(any));
    EXPECT_THAT(colorsSeen({4, {0, 1}, 0, Easy}), Each(any));
    EXPECT_THAT(colorsSeen({4, {0, 1}, 0, Medium}), ElementsAre(buried, any, any));
    EXPECT_THAT(colorsSeen({4, {0, 1}, 0, Medium, 1}), ElementsAre(buried, buried, any));
    EXPECT_THAT(colorsSeen({4, {0, 1}, 0, Extreme, 1}), Each(buried));
    EXPECT_THAT(colorsSeen({4, {0, 1}, 0, BonusEase, 1}), Each(top));
    EXPECT_THAT(colorsSeen({4, {0, 1, 2, 3}, 0, Extreme}), Each(any));
    EXPECT_THAT(colorsSeen({8, {}, 0, BonusEase}), Each(SizeIs(8)));
}

// A colour's weight is how often it is listed. In the second case colour 2 is absent from the
// given ones and appears four times in six entries, so it is drawn two times in three. The
// shuffled lists are compared without regard to order.
TEST_F(Dealing, ListsWeighTheColours) {
    const ColorIndices all{0, 1, 2};
    EXPECT_THAT(SetProbabilityNShuffle(all, {0, 1}), UnorderedElementsAre(0, 0, 2, 2, 2, 2));
    EXPECT_THAT(getUniqueColorsWithProb(all, {0, 1}), UnorderedElementsAre(2, 2, 2, 2, 0, 1));
    EXPECT_THAT(getSameColorsWithProb(all, {1}), UnorderedElementsAre(1, 1, 1, 1, 0, 2));
    EXPECT_THAT(getUnqColorList(all, {1}), ElementsAre(0, 2));
    EXPECT_THAT(getSameColorList({0, 1, 2, 3, 4}, {4}), SizeIs(3));
}

// Both conditions are needed: a suspect player and a combo of at least 10. At 9 all four colours
// still turn up and no piece is striped. The LeftRight pattern brings no striped piece even at 10.
TEST_F(Dealing, APatternPlayerGetsBuriedColoursAndAStripedPiece) {
    EXPECT_EQ(stripedPieces(10), 0);
    suspect(PatternType::Left);
    EXPECT_THAT(colorsSeen({4, {0, 1}, 10, std::nullopt}), Each(std::set{2, 3}));
    EXPECT_THAT(colorsSeen({4, {0, 1}, 9, std::nullopt}), Each(SizeIs(4)));
    EXPECT_EQ(stripedPieces(9), 0);
    EXPECT_EQ(stripedPieces(10), 1);
    // GetColor() is called without dealTray() here, so the selections left by the trays above are
    // cleared first.
    dealer.ResetSelectColors();
    EXPECT_THAT(dealer.GetColor({4, {0, 1}, 10, std::nullopt}, true),
                ElementsAre(testing::AnyOf(SandColor::Blue, SandColor::Yellow), testing::_));

    suspect(PatternType::LeftRight);
    EXPECT_EQ(stripedPieces(10), 0);
}

TEST_F(Dealing, ImpossibleSettingsStillDealATray) {
    globals().allowSameColorCount = 1;
    // Each buried colour may be used once, so 2 and 3 are gone after two slots and the third has
    // to take a colour from the top.
    EXPECT_THAT(colorsSeen({4, {0, 1}, 0, DifficultyLevel::Extreme})[2], ElementsAre(0, 1));
    EXPECT_TRUE(dealer.isUniqueSelected());

    globals().allowSameColorCount = 0;
    // Nine striped pieces cannot fit in a tray; the result is limited to its three slots.
    globals().minMultiColorPieces = 9;
    suspect(PatternType::Center);
    EXPECT_EQ(stripedPieces(10), 3);
}

// Green lies over blue, so only green counts as on top, and colour 0 joins it as that of the last
// piece. That leaves 2 and 3, blue among them although it is on the board.
TEST_F(Dealing, TheSessionDealsByTheBoardAndTheLastPiece) {
    fill(0, 0, 3, 10, SandColor::Blue);
    fill(3, 0, 1, 10, SandColor::Green);
    game().lastPieceColorIndex = 0;
    suspect(PatternType::Left);
    board().comboCount = 10;
    for (int deal = 0; deal < 20; ++deal) {
        EXPECT_THAT(mainColors(game().SelectPiecesColors()), Each(testing::AnyOf(2, 3)));
    }

    // While the tutorial has not been shown, every piece is plain red, whatever the suspicion
    // says.
    PlayerPrefManager::Set(PlayerPrefKeys::TutorialShown, 0);
    EXPECT_THAT(game().SelectPiecesColors(), Each(ElementsAre(SandColor::Red)));
}

// The flag is still down before each of the four checks and up after the fourth.
TEST_F(Dealing, AStaircaseKeptThroughALongComboIsSuspect) {
    layStaircase();
    for (int move = 1; move <= 4; ++move) {
        EXPECT_FALSE(globals().isHackeruser);
        game().checkForHackerUserPatternBased();
    }
    EXPECT_TRUE(globals().isHackeruser);
    EXPECT_EQ(globals().patternType, static_cast<int>(PatternType::Left));

    // The staircase is 60 high, so a limit of 61 stops it from counting. One such move takes the
    // count from 4 to 3 and drops the flag, whereas a short combo resets the count to 0.
    globals().hackerPatternHeightLimit = 61;
    game().checkForHackerUserPatternBased();
    EXPECT_FALSE(globals().isHackeruser);
    EXPECT_EQ(globals().hackerPatternMovesCount, 3);

    board().comboCount = 1;
    game().checkForHackerUserPatternBased();
    EXPECT_EQ(globals().hackerPatternMovesCount, 0);
}

TEST_F(Dealing, EveryTenthSuspectMoveIsReported) {
    // Moves add up over the calls, and the whole event log is read again each time, so the numbers
    // are running totals. A missing log counts as no reports.
    const auto reportsAfter = [](int moves) {
        for (int move = 0; move < moves; ++move) game().checkForHackerUserPatternBased();
        std::istringstream lines(platform::files().read("events.jsonl").value_or(""));
        int reports = 0;
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with(R"({"service":"analytics","name":"hacker")")) ++reports;
        }
        return reports;
    };
    globals().isBackendInit = true;
    layStaircase();
    // Suspicion begins with the fourth move, so the tenth suspect move is the 13th and the
    // twentieth is the 23rd. The calls stop one move before each of them and then step onto it.
    EXPECT_EQ(reportsAfter(12), 0);
    EXPECT_EQ(reportsAfter(1), 1);
    EXPECT_EQ(reportsAfter(9), 1);
    EXPECT_EQ(reportsAfter(1), 2);
}

// Ten drops in the middle against one on the left are a lead of nine, which is not enough. The
// eleventh makes it ten; the flag is read after one more drop on the right.
TEST_F(Dealing, TenMoreDropsInTheMiddleThanAtTheSidesAreSuspect) {
    board().comboCount = 2;
    for (int move = 0; move < 9; ++move) game().checkForHackerUser(PiecePlacementSide::Center);
    game().checkForHackerUser(PiecePlacementSide::Left);
    game().checkForHackerUser(PiecePlacementSide::Center);
    EXPECT_FALSE(globals().isHackeruser);
    game().checkForHackerUser(PiecePlacementSide::Center);
    game().checkForHackerUser(PiecePlacementSide::Right);
    EXPECT_TRUE(globals().isHackeruser);

    // A combo of 1 lifts the suspicion with the next drop, even though that drop is again in the
    // middle.
    board().comboCount = 1;
    game().checkForHackerUser(PiecePlacementSide::Center);
    EXPECT_FALSE(globals().isHackeruser);
}

}  // namespace
}  // namespace pellora

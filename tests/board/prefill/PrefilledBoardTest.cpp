/*
 * Checks the pictures that can fill the board before play, and the bag of indices from which they
 * are drawn. A helper clears the board, lets the decoder choose and lay a picture, and returns its
 * index. The decoder keeps the bag in the preferences, so tests can plant entries there or restart
 * in the middle of a round.
 */
#include <set>

#include "board/prefill/PrefilledBoardImageDecoder.h"
#include "support/BoardTest.h"

namespace pellora {
namespace {

using Decoder = PrefilledBoardImageDecoder;

class PrefilledBoardTest : public BoardTest {
protected:
    static constexpr const char* bagKey = "PrefilledBoardImageDecoder_RandomIndices";

    PrefilledBoardTest() { Decoder::setPrefillEnabled(true); }

    static int pictureCount() { return static_cast<int>(Decoder::Instance().prefilledImageData.size()); }
    // The board is emptied first so that grains of the previous picture do not count towards the
    // next. An index of -1 means that nothing was chosen.
    static int nextPicture() {
        board().Reset();
        Decoder::Instance().SelectAndGenerateBoard();
        return Decoder::Instance().previouseSelectedIndex;
    }
};

TEST_F(PrefilledBoardTest, EveryPictureRestsLowInTheStartingColoursAndClearsNothing) {
    ASSERT_GE(pictureCount(), 6);
    // In testing mode the pictures come in index order and start again at 0 after the last.
    Decoder::setTestingMode(true);
    for (int index = 0; index < pictureCount(); ++index) {
        SCOPED_TRACE(index);
        ASSERT_EQ(nextPicture(), index);
        const int grains = grainsOf(SandColor::Red) + grainsOf(SandColor::Green) + grainsOf(SandColor::Blue) +
                           grainsOf(SandColor::Yellow);
        EXPECT_GT(grains, 1000);
        // The four colours must account for every occupied cell, so a grain of another colour
        // would fail here.
        EXPECT_EQ(countOccupied(board().cells), grains);
        EXPECT_LT(board().GetLowestEmptyRow(), Board2d::GameOverLineLimit() / 2);
        EXPECT_FALSE(sandIsHanging());
        EXPECT_FALSE(board().IsConnectedEdgeToEdge().first);
    }
    EXPECT_EQ(nextPicture(), 0);
}

TEST_F(PrefilledBoardTest, EachRoundDealsEveryPictureOnceEvenAcrossARestart) {
    int lastButOne = -1;
    for (int round = 0; round < 12; ++round) {
        std::vector<int> dealt;
        for (int i = 0; i < pictureCount(); ++i) {
            if (round == 0 && i == 2) restart();
            dealt.push_back(nextPicture());
        }
        EXPECT_EQ(std::set(dealt.begin(), dealt.end()).size(), dealt.size());
        // The starting value of -1 matches no picture, so this check takes effect from the second
        // round.
        EXPECT_NE(dealt.front(), lastButOne);
        EXPECT_FALSE(platform::prefs().hasKey(bagKey));
        lastButOne = dealt[dealt.size() - 2];
    }
}

TEST_F(PrefilledBoardTest, BadBagEntriesAreDropped) {
    platform::prefs().setInt("PrefilledBoardImageDecoder_PreviousRandomIndex", 4);
    // Only 4 and 2 are usable: the rest is a repeat, not a number or out of range. As 4 was the
    // previous picture, 2 comes first.
    platform::prefs().setString(bagKey, "4,x,4,99,-1,2");
    EXPECT_EQ(nextPicture(), 2);
    EXPECT_EQ(nextPicture(), 4);

    platform::prefs().setString(bagKey, "99");
    EXPECT_LT(nextPicture(), pictureCount());
}

TEST_F(PrefilledBoardTest, NothingIsLaidWhileSwitchedOffOrWithoutPictures) {
    Decoder::setPrefillEnabled(false);
    EXPECT_EQ(nextPicture(), -1);
    Decoder::setPrefillEnabled(true);
    Decoder::Instance().prefilledImageData.clear();
    EXPECT_EQ(nextPicture(), -1);
    EXPECT_EQ(countOccupied(board().cells), 0);
}

TEST_F(PrefilledBoardTest, AShortPictureIsLaidAsFarAsItGoesWithPurpleAsBlue) {
    // 700 grains at 80 a row fill eight rows, 640 grains, and put the last 60 in columns 0 to 59
    // of row 8.
    GenerateBoardFromPrefilledData({80, 10, std::vector(700, SandColor::Purple)});
    EXPECT_EQ(grainsOf(SandColor::Blue), 700);
    EXPECT_TRUE(isOccupied(tile(8, 59)));
    EXPECT_FALSE(isOccupied(tile(8, 60)));
}

TEST_F(PrefilledBoardTest, TheFirstClearCheckOutsideTheTutorialIsTheFirstMove) {
    nextPicture();
    // The tutorial case runs first, because a finished first move stays set until another picture
    // is laid.
    for (const bool inTutorial : {true, false}) {
        session().tutorialRunning = inTutorial;
        drop(60, 5, 2, 2, SandColor::Pink);
        runUntilAtRest();
        EXPECT_EQ(Decoder::isFirstMoveDone(), !inTutorial);
    }
    nextPicture();
    EXPECT_FALSE(Decoder::isFirstMoveDone());
}

}  // namespace
}  // namespace pellora

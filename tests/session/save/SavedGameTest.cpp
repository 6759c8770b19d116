/*
 * Tests how a game is written to its save file and brought back, often with the app restarted in
 * between and the JSON on disk read directly. A load keeps what it can: a bad piece is dealt anew,
 * a bad tile becomes empty, and a file that cannot give a game is moved aside as
 * gamedata.sav.damaged before a new board replaces it. Other tests cover saving at a pause, failed
 * writes, the upgrade of the older save and preferences, and the cipher. Removals through files()
 * are queued, so a test drains them before it puts something else at the same path.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "board/prefill/PrefilledBoardImageDecoder.h"
#include "board/progress/MilestoneManager.h"
#include "foundation/json/Json.h"
#include "platform/Settings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "session/save/GameDataManager.h"
#include "session/tutorial/TutorialManager.h"
#include "support/SessionTest.h"

namespace pellora {
namespace {

using platform::files;
using platform::prefs;
using testing::ElementsAre;

constexpr const char* saveFile = GameDataManager::saveFile;
constexpr const char* oldSaveFile = GameDataManager::oldSaveFile;

class SavedGame : public SessionTest {
protected:
    static GameDataManager& saves() { return GameDataManager::Instance(); }
    // Parses the save on disk; value() throws, and so fails the test, when the file is missing or
    // is no game.
    static GameDataModel stored() { return fromJson<GameDataModel>(files().read(saveFile).value()).value(); }

    static GameDataModel smallGame() {
        // Score 700 and combo 4. Slot 0 is spent while 1 and 2 are live, so a tray that was dealt
        // anew shows at once, and the single tile of colour 3 lies at row 0, column 5.
        return {700, 4, {{0, 3, {0}, false}, {1, 10, {1, 7}, true}, {2, 28, {2}, true}}, {{0, 5, 3, 0.8f}}};
    }

    /// Starts the app again on that file, without entering play.
    void restartOn(const std::string& text) {
        files().write(saveFile, text);
        restart();
    }
};

TEST_F(SavedGame, ComesBackAfterARestartWithItsUsedFirstSlot) {
    game().Init();
    game().SetSepcificPiece(1, 10, {SandColor::Green, SandColor::Purple}, true);
    ui().SetPieceUsed(piece(0));
    board().SetTile(0, 79, SandColor::Purple, 0.9f);
    board().comboCount = 6;
    profile().setScore(1234);
    saves().FetchAllGameDataAndSave();
    const std::string text = files().read(saveFile).value();
    EXPECT_THAT(text, testing::StartsWith(R"({"score":1234,"comboCount":6,"pieces":[{"Index":0,"Id":)"));
    EXPECT_THAT(text, testing::HasSubstr(R"({"Index":1,"Id":10,"ColorIndex":[1,7],"IsActive":true})"));
    EXPECT_THAT(text, testing::HasSubstr(R"("tiles":[{"row":0,"column":0,"BaseColorIndex":999,"Dark)"));
    // 97 rows of 80 columns make 7760: empty cells are written too, with the colour index 999.
    EXPECT_EQ(stored().tiles.size(), 7760U);

    restart();
    game().Init();
    EXPECT_FALSE(piece(0).isAlive);
    saves().FetchAllGameDataAndSave();
    // Saving the restored game gives the same bytes, so nothing was lost on the way. A plain
    // comparison keeps a failure from printing both long texts.
    EXPECT_TRUE(files().read(saveFile) == text);
}

TEST_F(SavedGame, DealsOnlyWhenAllThreeSlotsAreUsed) {
    GameDataModel spent = smallGame();
    // smallGame has one spent slot and loads with it still empty; with the other two spent as
    // well, three new pieces are dealt.
    for (PieceData& data : spent.pieces) data.IsActive = false;
    restartOn(toJson(spent));
    ASSERT_TRUE(saves().LoadGame());
    EXPECT_TRUE(piece(0).isAlive && piece(1).isAlive && piece(2).isAlive);
}

TEST_F(SavedGame, RaisesABestScoreBelowItsScoreAndKeepsAHigherOne) {
    for (const auto& [best, kept] : {std::pair{0, 700}, std::pair{650, 700}, std::pair{5000, 5000}}) {
        restartOn(toJson(smallGame()));
        // Set before LoadGame, which raises a best of 0 or 650 to the score of 700 and leaves 5000
        // alone.
        profile().maxScore = best;
        ASSERT_TRUE(saves().LoadGame());
        EXPECT_EQ(profile().score(), 700);
        EXPECT_EQ(profile().maxScore, kept) << best;
    }
}

TEST_F(SavedGame, StoresSweptGrainsAsEmpty) {
    game().Init();
    fill(0, 0, 1, 2, SandColor::Blue);
    // A grain being swept still has its colour, but it must not come back after a restart. Saving
    // clears it on the live board too.
    tile(0, 0).cellState = CellState::Destroying;
    saves().FetchAllGameDataAndSave();
    EXPECT_EQ(stored().tiles[0].BaseColorIndex, 999);
    EXPECT_EQ(stored().tiles[1].BaseColorIndex, 2);
    EXPECT_EQ(tile(0, 0).baseColor, SandColor::Clear);
}

TEST_F(SavedGame, APauseSavesOnlyAGameInPlay) {
    restartOn(toJson(smallGame()));
    const auto scoreAfterPause = [](int score) {
        profile().setScore(score);
        saves();
        engine().setPaused(true);
        // The score on disk is then what the pause wrote: a save at the resume would show as 0.
        profile().setScore(0);
        engine().setPaused(false);
        return stored().score;
    };
    EXPECT_EQ(scoreAfterPause(1), 700) << "before the game is loaded";
    game().Init();
    EXPECT_EQ(scoreAfterPause(2), 2);

    // Game over, a running tutorial and the Home panel are tried one at a time, and in each the 2
    // from the last save in play stays on disk.
    board().gameOverFlag = true;
    EXPECT_EQ(scoreAfterPause(3), 2);
    board().gameOverFlag = false;
    TutorialManager::Instance().isVisualTutorialRunning = true;
    EXPECT_EQ(scoreAfterPause(4), 2);
    TutorialManager::Instance().isVisualTutorialRunning = false;
    showPanel(SceneName::Home);
    EXPECT_EQ(scoreAfterPause(5), 2);
}

TEST_F(SavedGame, CanBeGivenAScoreOrEmptied) {
    restartOn(toJson(smallGame()));
    profile().setScore(9000);
    saves().UpdateOnlyScoreAndSave();
    EXPECT_EQ(stored().score, 9000);
    // A full save would hold 7760 tiles; the single one shows that the rest of the file was kept.
    EXPECT_EQ(stored().tiles.size(), 1U);

    files().write(oldSaveFile, R"({"score":5})");
    saves().Reset();
    runFrames(2);
    EXPECT_EQ(files().read(saveFile), R"({"score":0,"comboCount":0,"pieces":[],"tiles":[]})");
    const std::filesystem::path path = GameDataManager::GetSaveFilePath();
    EXPECT_EQ(path.filename(), "gamedata.sav");
    EXPECT_TRUE(std::filesystem::exists(path));
    // The file exists but holds no pieces and no tiles, which does not count as a game. Reset has
    // removed the old save as well.
    EXPECT_FALSE(saves().HaveGameData());
    EXPECT_FALSE(saves().DoesOldFileExist());
}

TEST_F(SavedGame, AWriteThatFailedIsToldOnceAndMadeAgainAtThePauseOutsidePlay) {
    constexpr const char* told = "Your progress can't be saved: the disk would not take it.";
    const std::filesystem::path obstacle = files().path(saveFile) / "obstacle";
    restartOn(toJson(smallGame()));
    game().Init();
    files().remove(saveFile);
    // Lets the queued removal finish before a directory takes the same path. Being non-empty, that
    // directory cannot be replaced by a file, so the writes below fail.
    files().drain();
    std::filesystem::create_directories(obstacle);
    saves().FetchAllGameDataAndSave();
    saves().Reset();
    runFrames(2);
    EXPECT_THAT(shownNotices, ElementsAre(told));

    // A pause on the Home panel does not save a game in play, but it repeats the write that is
    // still owed. The latest content counts, here the emptied game from Reset.
    showPanel(SceneName::Home);
    std::filesystem::remove(obstacle);
    std::filesystem::remove(files().path(saveFile));
    engine().setPaused(true);
    engine().setPaused(false);
    EXPECT_EQ(files().read(saveFile), R"({"score":0,"comboCount":0,"pieces":[],"tiles":[]})");
    EXPECT_THAT(shownNotices, ElementsAre(told));
}

TEST_F(SavedGame, ABadPieceIsDealtAnewAndTheRestOfTheGameStays) {
    // Slots run from 0 to 2 and colours from 0 to 7. The entries fail, in turn, by slot 3, slot
    // -1, shape -1, no colour, colour 8 and fifteen colours.
    const PieceData badPieces[] = {{3, 3, {0}, true},  {-1, 3, {0}, true},
                                   {2, -1, {0}, true}, {2, 3, {}, true},
                                   {2, 3, {8}, true},  {2, 3, std::vector<int>(15, 1), true}};
    std::vector<std::string> badEntries{"null", "7",
                                        R"({"Index":2,"Id":"x","ColorIndex":[0],"IsActive":true})",
                                        R"({"Index":2,"Id":3,"ColorIndex":[NaN],"IsActive":true})",
                                        "{\"Index\":2,\"Id\":3,\"ColorIndex\":[0],\"IsActive\":\"\xff\"}"};
    for (const PieceData& bad : badPieces) badEntries.push_back(toJson(bad));
    const std::string good = toJson(smallGame());
    const std::string lastPiece = toJson(smallGame().pieces[2]);
    for (const std::string& bad : badEntries) {
        SCOPED_TRACE(bad);
        std::string damaged = good;
        damaged.replace(damaged.find(lastPiece), lastPiece.size(), bad);
        restartOn(damaged);
        ASSERT_TRUE(saves().LoadGame());
        EXPECT_EQ(profile().score(), 700);
        EXPECT_EQ(board().comboCount, 4);
        EXPECT_FALSE(piece(0).isAlive);
        EXPECT_EQ(piece(1).shapeId, 10);
        EXPECT_TRUE(piece(2).isAlive);
        EXPECT_EQ(tile(0, 5).baseColor, sandColorOfIndex(3));
        EXPECT_FALSE(files().exists("gamedata.sav.damaged"));
    }
}

TEST_F(SavedGame, ABadTileIsAnEmptyCellAndTheRestOfTheGameStays) {
    const std::string badTiles[] = {
        "null",
        "[]",
        R"({"row":0,"column":6,"BaseColorIndex":"red","DarkenFactor":1})",
        R"({"row":0,"column":6,"BaseColorIndex":2,"DarkenFactor":NaN})",
        R"({"row":0,"column":6,"BaseColorIndex":2,"DarkenFactor":-Infinity})",
        "{\"row\":\"\xc3\",\"column\":6,\"BaseColorIndex\":2,\"DarkenFactor\":1}",
        R"({"row":0,"column":6.5,"BaseColorIndex":2,"DarkenFactor":1})",
    };
    for (const std::string& bad : badTiles) {
        SCOPED_TRACE(bad);
        GameDataModel game = smallGame();
        game.tiles.push_back({0, 7, 5, 1});
        std::string text = toJson(game);
        // Put between the good tiles at columns 5 and 7, so that a load which gave up at the bad
        // entry would lose the second one.
        text.insert(text.find(R"({"row":0,"column":7)"), bad + ",");
        restartOn(text);
        ASSERT_TRUE(saves().LoadGame());
        EXPECT_EQ(profile().score(), 700);
        EXPECT_EQ(tile(0, 5).baseColor, sandColorOfIndex(3));
        EXPECT_EQ(tile(0, 6).baseColor, SandColor::Clear);
        EXPECT_EQ(tile(0, 7).baseColor, sandColorOfIndex(5));
        EXPECT_TRUE(piece(0).isAlive == false && piece(1).isAlive && piece(2).isAlive);
        EXPECT_FALSE(files().exists("gamedata.sav.damaged"));
    }
}

TEST_F(SavedGame, AGameWithOnePieceLeftStartsAgainWithANewTray) {
    const std::string onePiece = R"([{"Index":0,"Id":3,"ColorIndex":[0],"IsActive":true}])";
    struct Case {
        std::string tiles;
        bool keptAside;
    };
    // A file is kept aside when it holds sand that the new board would destroy. No tiles, or one
    // whose colour 999 means empty, leaves nothing to keep.
    const Case cases[] = {{"[]", false},
                          {toJson(std::vector<TileData>{{0, 5, 999, 1}}), false},
                          {toJson(smallGame().tiles), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tiles);
        const std::string text =
            R"({"score":700,"comboCount":4,"pieces":)" + onePiece + R"(,"tiles":)" + c.tiles + "}";
        restartOn(text);
        EXPECT_TRUE(saves().HaveGameData());
        game().Init();
        EXPECT_THAT(eventNames("attribution"), testing::Contains("Saved_Start"));
        EXPECT_TRUE(piece(0).isAlive && piece(1).isAlive && piece(2).isAlive);
        EXPECT_EQ(countOccupied(board().cells), 0);
        files().drain();
        EXPECT_EQ(stored().pieces.size(), 3U);
        EXPECT_EQ(files().read("gamedata.sav.damaged"), c.keptAside ? std::optional(text) : std::nullopt);
        files().remove("gamedata.sav.damaged");
    }
}

TEST_F(SavedGame, ASaveThatCannotBeRestoredIsKeptAsideBeforeANewBoardReplacesIt) {
    const std::string board = toJson(smallGame().tiles);
    const std::string onePiece = R"([{"Index":0,"Id":3,"ColorIndex":[0],"IsActive":true}])";
    const std::string damages[] = {
        R"({"score":12)",
        "null",
        "[]",
        "{}",
        R"({"score":null,"comboCount":null,"pieces":null,"tiles":null})",
        R"({"score":700,"comboCount":4,"pieces":[],"tiles":)" + board + "}",
        R"({"score":5,"pieces":)" + onePiece + "}",
        R"({"score":700,"comboCount":4,"pieces":{},"tiles":)" + board + "}",
        R"({"score":700,"comboCount":4,"pieces":[],"tiles":)" + board,
    };
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(damaged);
        restartOn(damaged);
        EXPECT_FALSE(saves().HaveGameData());
        game().Init();
        EXPECT_EQ(files().read("gamedata.sav.damaged"), damaged);
        EXPECT_EQ(stored().pieces.size(), 3U);
        files().remove("gamedata.sav.damaged");
    }

    // No game at all is no damage, whatever its score, nor a score that takes its default.
    for (const std::string score : {"0", "9000", "\"lots\"", "NaN"}) {
        restartOn(fmt::format(R"({{"score":{},"comboCount":0,"pieces":[],"tiles":[]}})", score));
        EXPECT_FALSE(saves().HaveGameData());
        runFrames(2);
        EXPECT_FALSE(files().exists("gamedata.sav.damaged"));
    }
}

TEST_F(SavedGame, APipeOrADeviceInPlaceOfTheSaveIsKeptAsideWithoutWaiting) {
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "pipe" : "device");
        const std::filesystem::path path = GameDataManager::GetSaveFilePath();
        files().remove(saveFile);
        files().drain();
        // Opening a pipe for reading normally blocks until a writer comes, and /dev/zero has no
        // end, so the load has to recognise that neither is a regular file before it reads.
        if (pipe) {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        } else {
            std::filesystem::create_symlink("/dev/zero", path);
        }
        restart();
        EXPECT_FALSE(saves().HaveGameData());
        game().Init();
        files().drain();
        EXPECT_FALSE(std::filesystem::is_regular_file(path.string() + ".damaged"));
        // symlink_status looks at the link itself, which shows that the device link was moved and
        // not followed.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path.string() + ".damaged")));
        EXPECT_EQ(stored().pieces.size(), 3U);
        files().remove("gamedata.sav.damaged");
    }
}

TEST_F(SavedGame, ATileColourOutOfRangeLoadsAsClear) {
    GameDataModel odd = smallGame();
    // Colours 0 and 7 are the ends of the range; 8, -1 and 999 load as clear, and row 97 lies past
    // the last row, 96. Two occupied cells remain.
    odd.tiles = {{0, 0, 0, 1}, {0, 1, 7, 1}, {0, 2, 8, 1}, {0, 3, -1, 1}, {0, 4, 999, 1}, {97, 0, 1, 1}};
    restartOn(toJson(odd));
    ASSERT_TRUE(saves().LoadGame());
    EXPECT_EQ(tile(0, 0).baseColor, SandColor::Red);
    EXPECT_EQ(tile(0, 1).baseColor, SandColor::Purple);
    EXPECT_EQ(countOccupied(board().cells), 2);
}

TEST_F(SavedGame, RestoredSandSettlesUnlessItIsAnUntouchedPicture) {
    const struct {
        bool firstMoveDone;
        int row;
        bool falls;
    } cases[] = {{true, 40, true}, {false, 40, false}, {false, 75, true}};
    // A single grain hangs in the air. It falls to row 0 once a first move was made; before that
    // it stays at row 40 as part of a picture, though not at row 75.
    for (const auto& test : cases) {
        GameDataModel hanging = smallGame();
        hanging.tiles = {{test.row, 5, 0, 1}};
        restartOn(toJson(hanging));
        StoredFlag{"PrefilledBoardImageDecoder_IsFirstMoveDone"}.set(test.firstMoveDone);
        ASSERT_EQ(PrefilledBoardImageDecoder::isFirstMoveDone(), test.firstMoveDone);
        // With the counter already at its limit, settling after a load must still leave the combo
        // of 4 alone.
        board().NoRowsMatchCounter = board().NoRowsMatchLimit;
        ASSERT_TRUE(saves().LoadGame());
        runUntilAtRest();
        EXPECT_EQ(highestOccupiedRow(board().cells), test.falls ? 0 : test.row);
        EXPECT_EQ(board().comboCount, 4);
    }
}

// Slot 1 is absent, one cell is given twice and one lies at row 200, beyond the board.
constexpr const char* oldGame = R"({"score":60000,
    "pieceSlotDatas":[{"slotIndex":2,"spriteIndex":7,"colorIndex":0,"colorIndex2":3},
                      {"slotIndex":0,"spriteIndex":0,"colorIndex":2}],
    "cells":[{"row":0,"col":1,"state":"Filled","colorNum":4},{"row":0,"col":1,"colorNum":5},{"row":200}]})";

TEST_F(SavedGame, AnOldSaveIsUpgradedAndThenDeleted) {
    files().write(oldSaveFile, oldGame);
    prefs().setInt("currentMilestone", 3);
    GameDataManager::CheckOldGameDataScore();
    EXPECT_EQ(DatabaseManager::GetUserProfile()->maxScore, 60000);

    game().Init();
    // Old shape 0 becomes 10 and 7 becomes 38, the absent slot 1 becomes a spent piece, and
    // colorIndex2 joins the colour list.
    EXPECT_EQ(toJson(stored().pieces), R"([{"Index":0,"Id":10,"ColorIndex":[2],"IsActive":true},)"
                                       R"({"Index":1,"Id":3,"ColorIndex":[1],"IsActive":false},)"
                                       R"({"Index":2,"Id":38,"ColorIndex":[0,3],"IsActive":true}])");
    EXPECT_EQ(stored().tiles[0].BaseColorIndex, 1000);
    EXPECT_EQ(tile(0, 1).baseColor, SandColor::Pink);
    EXPECT_EQ(MilestoneManager::Instance().GetColorUnlockMilestone(), 5);
    EXPECT_EQ(MilestoneManager::Instance().GetTargetMilestone(), 75000);
    EXPECT_FALSE(prefs().hasKey("currentMilestone"));

    EXPECT_TRUE(saves().DoesOldFileExist());
    // Deletion follows within 2.2 s and not at once; the next test shows that it depends on a
    // successful write.
    runSeconds(2.2);
    EXPECT_FALSE(saves().DoesOldFileExist());
}

TEST_F(SavedGame, AnOldSaveStaysWhenItsUpgradeCannotBeWritten) {
    // A non-empty directory in place of the save makes the write of the upgraded game fail, so the
    // old file is still the one copy on disk.
    std::filesystem::create_directories(files().path(saveFile) / "obstacle");
    files().write(oldSaveFile, oldGame);
    EXPECT_TRUE(saves().HaveGameData());
    runSeconds(3);
    EXPECT_TRUE(saves().DoesOldFileExist());
}

TEST_F(SavedGame, AnUnreadableOldSaveDoesNotHideTheNewOne) {
    files().write(oldSaveFile, "");
    restartOn(toJson(smallGame()));
    game().Init();
    EXPECT_EQ(profile().score(), 700);
    runSeconds(2.2);
    EXPECT_FALSE(saves().DoesOldFileExist());
}

TEST_F(SavedGame, OldShapeNumbersHaveIds) {
    std::vector<int> ids;
    for (int number = -1; number <= 8; ++number) ids.push_back(GameDataManager::GetShapeID(number));
    // Numbers 0 to 7 have an id; -1 and 8, just outside, give -1.
    EXPECT_THAT(ids, ElementsAre(-1, 10, 3, 28, 32, 33, 26, 37, 38, -1));
}

TEST_F(SavedGame, WithoutOldPreferencesTheMergeOnlyMarksItselfDone) {
    DatabaseManager::deleteUserProfile();
    GameDataManager::CheckAndMigrateOldData();
    EXPECT_FALSE(DatabaseManager::GetUserProfile());
    EXPECT_TRUE(TutorialManager::isVisualTutorialCompleted());
    EXPECT_EQ(PlayerPrefManager::Get(PlayerPrefKeys::TutorialShown, 0), 1);

    // The merge has marked itself done, so an old key that turns up later is left where it is.
    prefs().setInt("Gems", 7);
    GameDataManager::CheckAndMigrateOldData();
    EXPECT_TRUE(prefs().hasKey("Gems"));
}

TEST_F(SavedGame, OldPreferencesThatExistGoOntoTheStoredProfile) {
    profile().currency = 320;
    DatabaseManager::saveUserProfileData(profile());
    // Drops the profile in memory, so the merge has to start from the stored one; its currency of
    // 320 survives because no old value for it is set.
    globals().userProfile = nullptr;
    prefs().setString("UserID", "veteran");
    prefs().setInt("HighScore", 8000);
    prefs().setInt("TutorialSeen", 0);
    GameDataManager::CheckAndMigrateOldData();

    const auto merged = DatabaseManager::GetUserProfile();
    EXPECT_EQ(merged->currency, 320);
    EXPECT_EQ(merged->maxScore, 8000);
    EXPECT_EQ(merged->userId, "veteran");
    EXPECT_EQ(PlayerPrefManager::Get(PlayerPrefKeys::userId, ""), "veteran");
    EXPECT_FALSE(TutorialManager::isVisualTutorialCompleted());
    EXPECT_FALSE(prefs().hasKey("UserID") || prefs().hasKey("HighScore"));
    EXPECT_TRUE(prefs().hasKey("TutorialSeen"));
}

TEST_F(SavedGame, TheCipherNeedsItsKeyAndNeverRepeatsItself) {
    EXPECT_THROW(GameDataManager::EncryptString("sand"), std::runtime_error);
    files().write("settings.json", R"({"saveCipherKey":"sixteen letters!"})");
    restart();
    const std::string secret = GameDataManager::EncryptString("sand");
    // Equal texts give different results, so an encrypted string has to be decrypted before it can
    // be compared.
    EXPECT_NE(secret, GameDataManager::EncryptString("sand"));
    EXPECT_EQ(GameDataManager::DecryptString(secret), "sand");
    EXPECT_THROW(GameDataManager::DecryptString("c2FuZA=="), std::runtime_error);
}

}  // namespace
}  // namespace pellora

// Keeps the running game on the device, so that it goes on where it stopped.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/grid/SimpleTile.h"
#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"
#include "session/save/GameDataModel.h"

namespace pellora {

/// Holds the last snapshot of the game, and reads the file only while it holds none. Writes return at once
/// and reach the disk in order. It also saves when the app pauses or quits during play; and when the disk
/// refused the last write, it tells the player and writes the held game again at the next save, pause or
/// quit.
class GameDataManager : public Singleton<GameDataManager> {
public:
    static constexpr const char* saveFile = "gamedata.sav";
    /// The format of earlier versions.
    static constexpr const char* oldSaveFile = "gamedata.json";
    /// A full board writes about half a megabyte in either format; anything larger is damage.
    static constexpr std::uintmax_t largestSave = std::uintmax_t{2} << 20;

    /// Raised when an old save has been upgraded; the home screen's labels are then out of date.
    static inline Event<> OnOldSaveUpgraded;

    GameDataManager() : Singleton(true) {}

    static std::string GetSaveFilePath();

    // Saving.

    /// Does nothing during the visual tutorial, outside the gameplay panel, and until the session has laid
    /// its game on the board.
    void FetchAllGameDataAndSave();
    /// Puts the profile's score into the stored game.
    void UpdateOnlyScoreAndSave();
    /// Writes the held game.
    void SaveGameData();
    /// Holds and writes an empty game, which also replaces a save in the old format.
    void Reset();

    // The steps of a snapshot; each changes only the held game.

    void UpdateScore();
    void UpdateCombo();
    void UpdatePieces();
    /// Grains that are being swept are stored as empty, and vanish from the board too.
    void UpdateTiles(TileGrid& cells);

    // Loading.

    /// True when the stored game has a piece.
    bool HaveGameData();
    /// Reads the file, upgrading an old one first. An empty game when there is nothing to read; a damaged
    /// file is kept aside.
    GameDataModel GetGameData();
    /// Lays the stored tray and board, and starts the settle if the sand may move. When it returns false,
    /// nothing has changed but perhaps the score.
    bool LoadGame();

    // What earlier versions left behind (GameDataUpgrade.cpp).

    static bool DoesOldFileExist();
    /// Holds and writes the old file's game, and deletes that file once the new one is on the disk.
    /// False, with nothing held or written, when it has none.
    bool MigrateData();
    /// The shape id for an old shape number; -1 for an unknown one.
    static int GetShapeID(int spriteIndex);
    /// Gives the profile the old file's score. Needs a profile.
    static void CheckOldGameDataScore();
    /// Runs `MergePlayerPrefs` once for each install, before the profile is set up.
    static void CheckAndMigrateOldData();
    /// Moves the old preferences that exist into the stored profile, or a new one, and makes that the current
    /// one. False when none of them concerns the profile.
    static bool MergePlayerPrefs();

    // A text cipher (SaveCipher.cpp), which needs the `saveCipherKey` setting. Saves are not encrypted.

    /// Base64 of a random IV and the cipher text.
    static std::string EncryptString(std::string_view plainText);
    /// Throws `std::runtime_error` for a text that was not made with this key.
    static std::string DecryptString(std::string_view cipherText);

private:
    void onPause(bool paused) override;
    void onQuit() override;

    /// Reads the stored game first when none is held.
    GameDataModel& heldGame();
    void writeHeldGame(Action onWritten);
    void retryRefusedSave();

    std::optional<GameDataModel> gameData;
    /// The number of the last write asked for, and whether the disk refused it.
    int lastWrite_ = 0;
    bool refused_ = false;
};

}  // namespace pellora

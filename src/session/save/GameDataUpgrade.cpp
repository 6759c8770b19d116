// Takes over the saved game and the preferences of earlier versions.
#include "board/piece/TraySlot.h"
#include "board/progress/MilestoneManager.h"
#include "board/shapes/BlocksListData.h"
#include "board/theme/SandPalette.h"
#include "engine/time/Tween.h"
#include "foundation/json/Json.h"
#include "foundation/ports/ServicesPort.h"
#include "foundation/prefs/PlayerPrefManager.h"
#include "foundation/state/Globals.h"
#include "foundation/store/DatabaseManager.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "session/save/GameDataManager.h"
#include "session/save/OldGameData.h"
#include "session/tutorial/TutorialManager.h"

namespace pellora {

namespace {
using platform::prefs;

/// The old file stays for this many seconds: while it exists, the session skips the tutorials.
constexpr float oldFileGrace = 2;
// Stored as the raw enum value rather than through `indexOfSandColor`. It names no colour, so the
// restore lays the cell as Clear.
constexpr int emptyCellIndex = static_cast<int>(SandColor::Clear);

// The position is the old sprite index, so the order must stay: index 2 gives `T3_Bottom`, and a
// swap would change the shapes of upgraded pieces.
constexpr std::array oldShapes{BlockShape::Straigt1x4, BlockShape::Square2x2, BlockShape::T3_Bottom,
                               BlockShape::s,          BlockShape::z,         BlockShape::T3_Top,
                               BlockShape::J_90,       BlockShape::LMedium_90};

constexpr const char* oldUserIdKey = "UserID";
constexpr const char* oldDemoSeenKey = "TutorialSeen";
constexpr const char* oldHintPassedKey = "TutorialPassed";
constexpr const char* oldMilestoneKey = "currentMilestone";

// Pairs an old key with the profile field it fills, so that one loop can move them all.
struct OldProfileKey {
    const char* key;
    int UserProfile::*field;
};

constexpr OldProfileKey oldProfileKeys[] = {{"hideMe", &UserProfile::hideMe},
                                            {"isAdfree", &UserProfile::isAddFree},
                                            {"Gems", &UserProfile::currency},
                                            {"HighScore", &UserProfile::maxScore}};

// Empty when the file cannot be read and also when its text does not parse, so callers treat both
// alike.
std::optional<oldsave::GameData> readOldGame() {
    const platform::FileContent file =
        platform::files().load(GameDataManager::oldSaveFile, GameDataManager::largestSave);
    return file.read() ? fromJson<oldsave::GameData>(file.bytes, JsonMatch::Exact) : std::nullopt;
}

PieceData upgradedPiece(const std::vector<oldsave::PieceSlotData>& slots, int slot) {
    const auto old = std::ranges::find(slots, slot, &oldsave::PieceSlotData::slotIndex);
    if (old == slots.end()) {
        return {slot, static_cast<int>(BlockShape::Square2x2), {indexOfSandColor(SandColor::Green)}, false};
    }
    // An unknown sprite index becomes shape -1, which `LoadGame` answers by dealing that slot
    // anew.
    PieceData piece{slot, GameDataManager::GetShapeID(old->spriteIndex), {old->colorIndex}, true};
    if (old->colorIndex2 != oldsave::PieceSlotData::noColor) piece.ColorIndex.push_back(old->colorIndex2);
    return piece;
}

std::vector<TileData> upgradedTiles(const std::vector<oldsave::CellData>& oldCells) {
    // The old list may skip cells or hold them in another order, so it is laid on a grid first and
    // then read out row by row, one entry for each cell.
    Matrix<std::optional<int>> colors(globals().board_rows, globals().board_cols);
    for (const oldsave::CellData& cell : oldCells) {
        // Cells outside the board are dropped and the first entry for a cell wins: colours 2 and
        // then 5 for the same cell leave 2.
        if (colors.contains(cell.row, cell.col) && !colors(cell.row, cell.col)) {
            colors(cell.row, cell.col) = cell.colorNum;
        }
    }

    std::vector<TileData> tiles;
    for (int row = 0; row < colors.rows(); ++row) {
        for (int col = 0; col < colors.cols(); ++col) {
            const std::optional<int> color = colors(row, col);
            // Filled cells draw a new shade here. Empty ones get 1, as swept grains do in
            // `UpdateTiles`.
            tiles.push_back({row, col, color.value_or(emptyCellIndex), color ? drawGrainShade() : 1});
        }
    }
    return tiles;
}

GameDataModel upgradedGame(const oldsave::GameData& old) {
    GameDataModel game;
    game.score = old.score;
    // Every slot gets a piece, used or not, so the upgraded game passes the check for the fewest
    // pieces in `LoadGame`. The combo starts at 0.
    for (int slot = 0; slot < traySlotCount; ++slot) {
        game.pieces.push_back(upgradedPiece(old.pieceSlotDatas, slot));
    }
    game.tiles = upgradedTiles(old.cells);
    return game;
}

// A missing key leaves the current setting alone.
void mergeTutorialKeys() {
    if (prefs().hasKey(oldDemoSeenKey)) {
        TutorialManager::setVisualTutorialCompleted(prefs().getInt(oldDemoSeenKey) == 1);
    }
    if (prefs().hasKey(oldHintPassedKey)) {
        PlayerPrefManager::Set(PlayerPrefKeys::TutorialShown, prefs().getInt(oldHintPassedKey));
    }
}

bool hasOldProfileKeys() {
    return prefs().hasKey(oldUserIdKey) ||
           std::ranges::any_of(oldProfileKeys, [](const auto& old) { return prefs().hasKey(old.key); });
}

std::shared_ptr<UserProfile> storedOrNewProfile() {
    if (auto stored = DatabaseManager::GetUserProfile()) return stored;
    auto profile = std::make_shared<UserProfile>();
    profile->populateDefaultValues();
    return profile;
}
}  // namespace

bool GameDataManager::DoesOldFileExist() {
    return platform::files().exists(oldSaveFile);
}

int GameDataManager::GetShapeID(int spriteIndex) {
    const bool known = spriteIndex >= 0 && spriteIndex < std::ssize(oldShapes);
    return known ? static_cast<int>(oldShapes[spriteIndex]) : -1;
}

bool GameDataManager::MigrateData() {
    const std::optional<oldsave::GameData> old = readOldGame();
    if (!old) {
        // Until the delay ends the old file is still found. `GetGameData` meanwhile goes on to the
        // current save.
        delayedCall(this, oldFileGrace, [] { platform::files().keepAside(oldSaveFile); });
        return false;
    }

    // Held before the event is raised, so a listener that asks for the game finds it in memory and
    // does not start the upgrade again.
    gameData = upgradedGame(*old);
    MilestoneManager::Instance().ChangeColorUnlockMilestone(old->score);
    MilestoneManager::Instance().ChangeUnlockMilestone(old->score);
    prefs().deleteKey(oldMilestoneKey);
    OnOldSaveUpgraded.raise();
    // The callback runs only after a successful write. If the disk refuses, the old file stays and
    // can be upgraded later.
    writeHeldGame([this] { delayedCall(this, oldFileGrace, [] { platform::files().remove(oldSaveFile); }); });
    return true;
}

void GameDataManager::CheckOldGameDataScore() {
    const std::optional<oldsave::GameData> old = readOldGame();
    if (!old) return;
    const std::shared_ptr<UserProfile> profile = globals().userProfile;
    profile->setScore(old->score);
    // The best score never drops: 900 with an old score of 1200 becomes 1200, with 500 it stays
    // 900.
    profile->maxScore = std::max(profile->maxScore, old->score);
    servicesPort().updateUserProfile(profile, true);
}

void GameDataManager::CheckAndMigrateOldData() {
    if (PlayerPrefManager::Get(PlayerPrefKeys::HasMigratedData, 0) != 0) return;
    if (MergePlayerPrefs()) servicesPort().updateUserProfile(globals().userProfile, true);
    // Set even when nothing was found, so later starts skip the search.
    PlayerPrefManager::Set(PlayerPrefKeys::HasMigratedData, 1);
}

bool GameDataManager::MergePlayerPrefs() {
    // Comes before the early return, since tutorial keys may exist without any profile key.
    mergeTutorialKeys();
    if (!hasOldProfileKeys()) return false;

    const std::shared_ptr<UserProfile> profile = storedOrNewProfile();
    if (const std::string userId = prefs().getString(oldUserIdKey); !userId.empty()) {
        profile->userId = userId;
        PlayerPrefManager::Set(PlayerPrefKeys::userId, userId);
    }
    prefs().deleteKey(oldUserIdKey);
    // An old value replaces the stored one, even a higher one; a missing key keeps it. With 50
    // stored, an old 20 gives 20, and no key gives 50.
    for (const auto& [key, field] : oldProfileKeys) {
        (*profile).*field = prefs().getInt(key, (*profile).*field);
        prefs().deleteKey(key);
    }
    globals().userProfile = profile;
    return true;
}

}  // namespace pellora

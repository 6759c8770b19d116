#include "session/save/GameDataManager.h"

#include <variant>

#include "board/prefill/PrefilledBoardImageDecoder.h"
#include "board/shapes/BlocksListData.h"
#include "foundation/json/Json.h"
#include "foundation/json/StoredJson.h"
#include "foundation/scenes/SceneLoadingManager.h"
#include "foundation/state/Globals.h"
#include "foundation/util/CallStack.h"
#include "platform/storage/Files.h"
#include "services/profile/CurrentProfile.h"
#include "session/SandGameUIManager.h"
#include "session/tutorial/TutorialManager.h"

namespace pellora {

namespace {
constexpr std::size_t fewestRestorablePieces = 2;

/// False whenever the board shows something other than the player's game.
bool boardHoldsTheGame() {
    const TutorialManager* tutorial = TutorialManager::existing();
    if (tutorial && tutorial->isVisualTutorialRunning) return false;
    return shownScene() == SceneName::GamePlay && SandGameManager::Instance &&
           SandGameManager::Instance->isGameLoaded;
}

bool gameIsInPlay() {
    return boardHoldsTheGame() && !SandGameManager::Instance->board().gameOverFlag;
}

bool namesAColor(int colorIndex) {
    return colorIndex >= 0 && colorIndex < sandColorCount;
}

/// Throws unless the tray can show the piece.
void checkPiece(const PieceData& piece) {
    if (piece.Index < 0 || piece.Index >= traySlotCount) {
        throw std::runtime_error(fmt::format("There is no tray slot {}", piece.Index));
    }
    const BlockDef* block = BlocksListData::GetBlockByID(piece.Id);
    if (!block) throw std::runtime_error(fmt::format("There is no shape {}", piece.Id));

    const std::vector<int>& stripes = piece.ColorIndex;
    const int columns = block->shape.cols() * globals().matrixExpandFactor;
    if (stripes.empty() || std::ssize(stripes) > columns || !std::ranges::all_of(stripes, namesAColor)) {
        throw std::runtime_error(fmt::format("The piece in slot {} has bad colours", piece.Index));
    }
}

void restoreBoard(Board2d& board, const GameDataModel& game) {
    // A settle or a clear that began when the panel appeared must not run on over the restored sand.
    board.Reset();
    board.comboCount = std::max(game.comboCount, 0);
    for (const TileData& tile : game.tiles) {
        const int index = tile.BaseColorIndex;
        const SandColor color = namesAColor(index) ? sandColorOfIndex(index) : SandColor::Clear;
        board.SetTile(tile.row, tile.column, color, tile.DarkenFactor);
    }
}

/// Every slot is filled before any is used up, or a used first slot would look like an empty tray. The
/// slots in `dealAnew` get new shapes.
void restoreTray(const std::vector<PieceData>& pieces, std::vector<int> dealAnew) {
    SandGameManager& game = *SandGameManager::Instance;
    for (const PieceData& piece : pieces) {
        std::vector<SandColor> colors(piece.ColorIndex.size());
        std::ranges::transform(piece.ColorIndex, colors.begin(), sandColorOfIndex);
        game.SetSepcificPiece(piece.Index, piece.Id, std::move(colors), true);
        std::erase(dealAnew, piece.Index);
    }
    if (!dealAnew.empty()) {
        const std::vector<std::vector<SandColor>> colors = game.SelectPiecesColors();
        for (const int slot : dealAnew) game.SetPiece(*gameScreen().pieces[slot], colors.at(slot));
    }
    for (const PieceData& piece : pieces) {
        if (!piece.IsActive) gameScreen().SetPieceUsed(*gameScreen().pieces[piece.Index]);
    }
}

/// A piece that cannot be restored, so that its slot is dealt anew.
constexpr int noShape = -1;

bool hasSand(const GameDataModel& game) {
    return std::ranges::any_of(game.tiles, namesAColor, &TileData::BaseColorIndex);
}

/// Reads a list entry by entry, so that one that does not fit costs only itself: `misfit` says what takes
/// its place, if anything.
template <class Entry, class Misfit>
void readEntries(const JsonValue& list, std::vector<Entry>& entries, std::vector<JsonRepair>& repairs,
                 Misfit misfit) {
    const JsonReader reader(JsonMatch::Exact);
    entries.reserve(list.items.size());
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        Entry entry;
        try {
            if (list.items[i].isNull()) throw JsonError("An entry is null");
            reader.read(list.items[i], entry);
            entries.push_back(std::move(entry));
        } catch (const JsonError& error) {
            repairs.push_back({fmt::format("{}[{}]", list.key, i), error.what()});
            misfit(entries, i);
        }
    }
}

/// The game of a save, or what is wrong with it. A field of its own that does not fit takes its default, a
/// tile an empty cell and a piece a new shape; only a save whose structure cannot be read, or that misses
/// a part, is damaged.
std::variant<GameDataModel, std::string> restorableGame(std::string_view text) {
    GameDataModel game;
    std::vector<JsonRepair> repairs;
    try {
        const JsonValue json = JsonValue::parse(text, true);
        if (json.kind != JsonValue::Kind::Object) return "it is not a JSON object";
        const auto part = [&json](std::string_view key) {
            const auto member = std::ranges::find(json.items, key, &JsonValue::key);
            return member == json.items.end() || member->isNull() ? nullptr : &*member;
        };
        for (const char* key : {"score", "comboCount", "pieces", "tiles"}) {
            if (!part(key)) return fmt::format("it has no {}", key);
        }
        for (const char* key : {"pieces", "tiles"}) {
            if (part(key)->kind != JsonValue::Kind::Array) return fmt::format("its {} are no list", key);
        }
        const JsonReader reader(JsonMatch::Exact);
        for (auto [key, field] :
             {std::pair{"score", &game.score}, std::pair{"comboCount", &game.comboCount}}) {
            try {
                reader.read(*part(key), *field);
            } catch (const JsonError& error) {
                repairs.push_back({key, error.what()});
            }
        }
        readEntries(*part("pieces"), game.pieces, repairs,
                    [](std::vector<PieceData>& pieces, std::size_t slot) {
                        pieces.push_back({.Index = static_cast<int>(slot), .Id = noShape});
                    });
        readEntries(*part("tiles"), game.tiles, repairs, [](std::vector<TileData>&, std::size_t) {});
    } catch (const JsonError& error) {
        return error.what();
    } catch (const std::bad_alloc&) {
        return "it does not fit in memory";
    }
    logRepairs(GameDataManager::saveFile, repairs);
    return game;
}

/// A starting picture stays as it is until the first move; sand at the line must end the game.
void resumeSettle(Board2d& board) {
    if (!PrefilledBoardImageDecoder::isFirstMoveDone() && !board.isTileOccupiedAboveLine()) return;
    board.turnComboFlag = true;  // No piece has landed, so finding no clear costs the combo nothing.
    board.OrganizePixels();
}
}  // namespace

std::string GameDataManager::GetSaveFilePath() {
    return platform::files().path(saveFile).string();
}

void GameDataManager::onPause(bool paused) {
    if (!paused) return;
    if (!gameIsInPlay()) return retryRefusedSave();
    logInfo("ZT: Application paused, saving game data...");
    FetchAllGameDataAndSave();
}

void GameDataManager::onQuit() {
    if (!gameIsInPlay()) return retryRefusedSave();
    FetchAllGameDataAndSave();
}

void GameDataManager::retryRefusedSave() {
    if (refused_ && gameData) SaveGameData();
}

void GameDataManager::FetchAllGameDataAndSave() {
    logInfo("ZT: Fetching all game data and saving...");
    if (!boardHoldsTheGame()) return;
    UpdateScore();
    UpdateCombo();
    UpdatePieces();
    UpdateTiles(SandGameManager::Instance->board().cells);
    SaveGameData();
}

void GameDataManager::UpdateOnlyScoreAndSave() {
    UpdateScore();
    SaveGameData();
}

void GameDataManager::UpdateScore() {
    const int score = currentProfile().score();
    heldGame().score = score;
}

void GameDataManager::UpdateCombo() {
    heldGame().comboCount = SandGameManager::Instance->board().comboCount;
}

void GameDataManager::UpdatePieces() {
    std::vector<PieceData>& pieces = heldGame().pieces;
    pieces.clear();
    for (const Handle<Piece2D>& piece : gameScreen().pieces) {
        pieces.push_back({piece->dockId, piece->shapeId, piece->ColorIndex(), piece->isAlive});
    }
}

void GameDataManager::UpdateTiles(TileGrid& cells) {
    std::vector<TileData>& tiles = heldGame().tiles;
    tiles.clear();
    for (SimpleTile& tile : cells) {
        if (tile.cellState == CellState::Destroying) tile.SetColor(SandColor::Clear, 1);
        tiles.push_back({tile.row, tile.col, indexOfSandColor(tile.baseColor), tile.darkeningFactor});
    }
}

void GameDataManager::SaveGameData() {
    writeHeldGame({});
}

void GameDataManager::writeHeldGame(Action onWritten) {
    // Copying the game is far cheaper than making its text, which is left to the writer thread.
    auto serialise = [snapshot = heldGame()] { return toJson(snapshot); };
    auto done = [this, write = ++lastWrite_,
                 onWritten = std::move(onWritten)](platform::Files::Written written) {
        // Each write replaces the whole file, so only the last one tells whether the game is stored.
        if (write == lastWrite_) refused_ = !written;
        if (!written) return platform::tellWriteTrouble(*written.trouble);
        if (onWritten) onWritten();
    };
    platform::files().writeWith(saveFile, std::move(serialise), this, std::move(done));
}

void GameDataManager::Reset() {
    gameData.emplace();
    writeHeldGame([] { platform::files().remove(oldSaveFile); });
}

GameDataModel& GameDataManager::heldGame() {
    if (!gameData) gameData = GetGameData();
    return *gameData;
}

bool GameDataManager::HaveGameData() {
    if (!gameData) GetGameData();
    return gameData && !gameData->pieces.empty();
}

GameDataModel GameDataManager::GetGameData() {
    if (DoesOldFileExist() && MigrateData()) return *gameData;

    platform::Files& files = platform::files();
    const platform::FileContent file = files.load(saveFile, largestSave);
    if (file.status == platform::FileContent::Status::Missing) return {};
    if (file.status == platform::FileContent::Status::Refused) {
        // The start checks for this, so the file was made unreadable while the game ran. It is no damage.
        logError("Cannot read {}: {}", saveFile, file.reason);
        return {};
    }
    std::variant<GameDataModel, std::string> stored =
        file.read() ? restorableGame(file.bytes) : std::variant<GameDataModel, std::string>(file.reason);
    if (const auto* game = std::get_if<GameDataModel>(&stored);
        game && game->pieces.size() < fewestRestorablePieces && hasSand(*game)) {
        // A write cut short, whose sand is kept aside. A game with a piece left still goes on, with a new
        // tray.
        logError("{} is damaged and is kept aside: its game has {} pieces", saveFile, game->pieces.size());
        files.keepAside(saveFile);
        if (game->pieces.empty()) return {};
    }
    if (const auto* fault = std::get_if<std::string>(&stored)) {
        logError("{} is damaged and is kept aside: {}", saveFile, *fault);
        files.keepAside(saveFile);
        return {};
    }
    gameData = std::move(std::get<GameDataModel>(stored));
    return *gameData;
}

bool GameDataManager::LoadGame() {
    // A copy, since the settle that follows the restore may save.
    const GameDataModel game = heldGame();
    if (game.pieces.size() < fewestRestorablePieces) return false;

    UserProfile& profile = currentProfile();
    profile.setScore(game.score);
    // The stored game's score was reached in play, so a best score that had to be repaired comes back to
    // at least that.
    profile.maxScore = std::max(profile.maxScore, game.score);
    // A piece that cannot be shown costs only its slot, which is dealt anew; the board and the score stay.
    std::vector<PieceData> pieces;
    std::vector<int> dealAnew;
    for (std::size_t i = 0; i < game.pieces.size(); ++i) {
        const PieceData& piece = game.pieces[i];
        try {
            checkPiece(piece);
            pieces.push_back(piece);
        } catch (const std::runtime_error& error) {
            logError("Error loading game data: {} : Stack : \n{}", error.what(), callStackText());
            const int slot =
                piece.Index >= 0 && piece.Index < traySlotCount ? piece.Index : static_cast<int>(i);
            if (slot < traySlotCount) dealAnew.push_back(slot);
        }
    }

    Board2d& board = SandGameManager::Instance->board();
    restoreBoard(board, game);
    restoreTray(pieces, std::move(dealAnew));
    resumeSettle(board);
    return true;
}

}  // namespace pellora

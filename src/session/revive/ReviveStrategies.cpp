#include "session/revive/ReviveStrategies.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/Globals.h"

namespace pellora {

namespace {
constexpr float secondsPerScatteredColor = 0.6f;
constexpr float randomTilesShareOfTarget = 0.8f;

enum class ColorChoice { Densest, Random };

float boardCells() {
    return static_cast<float>(Board2d::BoardRows() * Board2d::BoardCols());
}

bool isTooHigh(const Board2d& board) {
    return static_cast<float>(board.GetHighestRowNCol().row) >
           globals().ReviveTargetHightPercentage * static_cast<float>(Board2d::BoardRows());
}

bool needsRoom(const Board2d& board) {
    return board.GetFilledPercentage() > globals().ReviveTargetFillPercentage || isTooHigh(board);
}

void endGameOver(Board2d& board) {
    board.ResetGameOver();
    board.gameOverFlag = false;
    // No piece can be picked while sand is at the line, so what is left there must clear or end the game.
    if (board.isTileOccupiedAboveLine()) board.OrganizePixels();
}

void removeColors(Board2d& board, ColorChoice choice) {
    Board2d::ColorCounts left = board.GetMostDenseColor();
    const bool allButOne = choice == ColorChoice::Random && isTooHigh(board);

    std::vector<SandColor> doomed;
    // Not the board's real fill: it starts at full and drops by the share that remains after each colour.
    float fill = 1;
    while ((allButOne || fill > globals().ReviveTargetFillPercentage) && left.colors.size() > 1) {
        const int index =
            choice == ColorChoice::Random ? rng().range(0, static_cast<int>(left.colors.size())) : 0;
        const auto [color, grains] = left.colors[index];
        left.colors.erase(left.colors.begin() + index);
        left.total -= grains;
        doomed.push_back(color);
        fill -= static_cast<float>(left.total) / boardCells();
    }
    board.DestoryTilesOfColors(doomed);
    endGameOver(board);
}
}  // namespace

void ReviveMostDensColor(Board2d& board) {
    removeColors(board, ColorChoice::Densest);
}

void ReviveRemoveRandomColor(Board2d& board) {
    removeColors(board, ColorChoice::Random);
}

Sequence ReviveWithHighestConnectedTileColor(Handle<Board2d> board) {
    co_await nextFrame();
    for (bool first = true; needsRoom(*board); first = false) {
        const CellIndex top = board->GetHighestRowNCol();
        if (top == CellIndex{}) break;
        if (!first) SoundManager::instance->PlayReviveSound();
        board->DestoryTilesOfHighestConnectedTileColor({});
        // The mark also goes when a new game cuts the removal short, which would skip its completion.
        while (board->cells(top.row, top.col).markedForRemoval) co_await nextFrame();
    }
    endGameOver(*board);
}

Sequence ReviveWithScateredColor(Handle<Board2d> board) {
    co_await nextFrame();
    for (;;) {
        logInfo("ReviveWithScateredColor: Filled Percentage: {}", board->GetFilledPercentage());
        if (!needsRoom(*board) || board->GetMostScatteredColor() == SandColor::Clear) break;
        board->DestoryColorTilesOfMostScateredColor();
        co_await gameSeconds(secondsPerScatteredColor);
    }
    endGameOver(*board);
}

int ReviveRemoveRandomTiles() {
    return roundToInt(globals().ReviveTargetFillPercentage * randomTilesShareOfTarget * boardCells());
}

}  // namespace pellora

// Tells the colour dealer and the pattern watch how the game stands.
#include "board/difficulty/GameDifficultyManager.h"
#include "board/progress/MilestoneManager.h"
#include "engine/core/Contains.h"
#include "engine/core/Random.h"
#include "session/SandGameUIManager.h"
#include "session/SessionEvents.h"

namespace pellora {

namespace {
constexpr int fewestColors = 2;

// A count, kept between two and sandColorCount. Callers use it as the end of an index range, so a
// count of 4 allows indexes 0 to 3.
int colorsInPlay() {
    return std::clamp(MilestoneManager::Instance().GetColorUnlockMilestone(), fewestColors, sandColorCount);
}

// An empty result tells the dealer that no level applies: either there is no difficulty type, or a
// progressive one still stands at Easy.
std::optional<DifficultyLevel> levelThatDeals(const GameDifficultyManager& difficulty) {
    const DifficultyType type = difficulty.currentDifficultyType();
    const DifficultyLevel level = difficulty.currentDifficultyLevel();
    if (type == DifficultyType::None) return std::nullopt;
    if (type == DifficultyType::Progressive && level == DifficultyLevel::Easy) return std::nullopt;
    return level;
}
}  // namespace

// Until the first line is cleared, each slot gets the same single colour. After that, the dealer
// chooses from a snapshot of the board, the combo and the difficulty.
std::vector<std::vector<SandColor>> SandGameManager::SelectPiecesColors() {
    if (!isFirstLineCleared()) {
        return std::vector(traySlotCount, ColorDealer::PieceColors{ColorDealer::firstLineColor});
    }

    GameDifficultyManager& difficulty = GameDifficultyManager::Instance();
    // Runs before the level and the threshold percentage are read from the same manager below.
    difficulty.CalculateDifficulty();

    DealSituation situation;
    situation.colorsInPlay = colorsInPlay();
    situation.comboCount = board().comboCount;
    situation.level = levelThatDeals(difficulty);
    situation.levelProgress = difficulty.GetNextThresholdPercentage();
    situation.topColors = getTopColorsIndexOnBoard(board().cells);
    // The last piece may have been placed in an earlier game, which had more colours.
    if (lastPieceColorIndex >= 0 && lastPieceColorIndex < situation.colorsInPlay &&
        !contains(situation.topColors, lastPieceColorIndex)) {
        situation.topColors.push_back(lastPieceColorIndex);
    }
    return colorDealer_.dealTray(situation);
}

// Draws only from the colours now in play, the same limit that the dealer is given.
Color SandGameManager::GetRandomColor() const {
    return ui().blockColorData.at(rng().range(0, colorsInPlay())).color;
}

// place() calls either this or checkForHackerUser after a placement, depending on
// isPatternHackerEnable.
void SandGameManager::checkForHackerUserPatternBased() {
    patternWatch_.checkPile(board().cells, board().comboCount);
}

void SandGameManager::checkForHackerUser(PiecePlacementSide placePos) {
    patternWatch_.checkPlacement(placePos, board().comboCount);
}

}  // namespace pellora

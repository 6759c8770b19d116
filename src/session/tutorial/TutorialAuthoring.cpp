// Commands for working on the demo's starting picture.
#include "board/Board2d.h"
#include "board/ports/BoardSessionPort.h"
#include "foundation/json/Json.h"
#include "session/SandGameManager.h"
#include "session/tutorial/TutorialManager.h"

namespace pellora {

namespace {
/// What a stored row carries beyond the board's last column.
constexpr int spareCells = 5;
}  // namespace

void TutorialManager::PopulateBoardData() {
    if (boardDataJson.empty()) {
        logError("Board data JSON is not assigned.");
        return;
    }
    // A result without a value gives an empty picture; the rows of an earlier one are not kept.
    boardData = fromJsonOrThrow<BoardData>(boardDataJson).value_or(BoardData{});
}

void TutorialManager::PopulateBoardDataFromCurrentBoard() {
    boardData = pictureOf(SandGameManager::Instance->board().cells);
}

// Each call adds the cells again: a last run of 3 becomes 8, and 13 after a second call. A row
// without runs stays empty, because back() needs an element.
void TutorialManager::Add5MoreInLastColorData() {
    for (BoardDataRow& row : boardData.rows) {
        if (!row.rowColorData.empty()) row.rowColorData.back().count += spareCells;
    }
}

void TutorialManager::CheckIntialData() const {
    const int expected = Board2d::BoardCols() + spareCells;
    for (size_t row = 0; row < boardData.rows.size(); ++row) {
        int found = 0;
        for (const RowColorData& run : boardData.rows[row].rowColorData) found += run.count;
        // Only short rows are logged. Longer ones do no harm, because forEachCell stops at the
        // board's last column.
        if (found < expected)
            logError("Row {} has incorrect color data. Expected {} but found {}", row, expected, found);
    }
}

Color TutorialManager::GetColor(SandColor sand) {
    return boardSession().GetBaseColorFromEnum(sand);
}

Color TutorialManager::GetPixelColor(Color color) {
    // The shade is drawn anew at each call, so one colour can give different results.
    return color.shaded(drawGrainShade());
}

}  // namespace pellora

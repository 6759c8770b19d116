// The lines that use the board and the tray.
#include "play/Script.h"
#include "support/Playing.h"

namespace pellora::play {

namespace {
void drop(const Arguments& arguments) {
    const std::vector<int> values = arguments.numbers<int>(3);
    dropPiece(values[0], values[1], values[2]);
}

void cell(const Arguments& arguments) {
    const std::vector<int> values = arguments.numbers<int>(2);
    tapCell(values[0], values[1]);
}

void printBoard(const Arguments& arguments) {
    arguments.none();
    const TileGrid& cells = playedBoard().cells;
    for (int row = cells.rows() - 1; row >= 0; --row) {
        std::string line;
        for (int col = 0; col < cells.cols(); ++col) {
            const SandColor color = cells(row, col).baseColor;
            line += color == SandColor::Clear ? "." : std::to_string(static_cast<int>(color));
        }
        fmt::print("{}\n", line);
    }
}

const Command commands[] = {{"drop", drop}, {"cell", cell}, {"board", printBoard}};
}  // namespace

}  // namespace pellora::play

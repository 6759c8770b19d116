/*
 * Shows that a game can go on by trying, again and again, to close what is open and place a piece,
 * and then waiting for the sand to rest. An attempt makes at most a small move and returns false
 * until its goal is reached; keepTrying() runs frames between attempts and gives up after a time
 * limit. The monkey shares moveTowardsBoard(), and scripts reach the whole check through the
 * "unstuck" command.
 */
#include "play/WayBack.h"

#include <fmt/format.h>

#include "engine/time/Clocks.h"
#include "engine/ui/InputField.h"
#include "foundation/scenes/SceneLoadingManager.h"
#include "foundation/screens/ScreensManager.h"
#include "play/Script.h"
#include "session/tutorial/TutorialManager.h"
#include "support/Playing.h"

namespace pellora::play {

namespace {
// Holds for each keepTrying() call, so placing a piece and waiting for its sand have 90 seconds
// each.
constexpr double patienceSeconds = 90;
constexpr int framesBetweenTries = 20;

// The order of names is their priority, not the order on screen: with "close" and "play" both
// tappable, {"play", "continue", "close"} taps "play".
bool tapFirstOf(std::initializer_list<std::string_view> names) {
    const std::vector<std::string> controls = tappableControls();
    const auto found = std::ranges::find_first_of(names, controls);
    if (found != names.end()) tap(fmt::format("#{}", *found));
    return found != names.end();
}

/// The tuning panel stays open on a field that holds no number in its range, and says which range: a
/// developer puts its lowest value in. True when there was such a field.
bool mendRefusedField() {
    const InputField* field = InputField::editedField();
    if (!field) return false;
    for (const std::string& text : visibleTexts()) {
        // Each search starts where the last one ended, and a search from npos finds nothing, so
        // one miss makes the later ones miss too. In "Speed: enter a number from 0.5 to 3" the
        // text between " from " (6 characters) and " to " is "0.5".
        const std::size_t from = text.find(": enter a ");
        const std::size_t lowest = text.find(" from ", from);
        const std::size_t to = text.find(" to ", lowest);
        if (from == std::string::npos || lowest == std::string::npos || to == std::string::npos) continue;
        // Backspace deletes to the left, so the cursor must be at the end. The length is read
        // once, before the text shrinks.
        pressKey(Key::End);
        for (std::size_t left = field->text().size(); left > 0; --left) pressKey(Key::Backspace);
        typeText(text.substr(lowest + 6, to - lowest - 6));
        return true;
    }
    return false;
}

bool sandRests() {
    const Board2d& board = playedBoard();
    return !board.isShapeWaiting && !board.isOrganizing && !board.fallingIsPaused;
}

/// At the very top, as far left as the piece fits.
std::optional<CellIndex> roomFor(const Piece2D& piece) {
    // The row is that of the piece's lowest cells: a piece 10 rows high on a board of 100 goes to
    // row 90.
    const int row = Board2d::BoardRows() - piece.shapeMatrix.rows();
    for (int col = 0; col < Board2d::BoardCols(); ++col) {
        if (playedBoard().CanPlacePiece(piece.shapeMatrix, row, col)) return CellIndex{row, col};
    }
    return std::nullopt;
}

void restartGame() {
    for (const char* control : {"#pause", "#restart", "YES"}) {
        // Each control appears only after the tap before it has taken effect.
        waitFor(control);
        tap(control);
    }
}

// Drops the first living piece that has room. True only if the game counted it as placed;
// otherwise a later attempt tries again.
bool placeAPiece() {
    if (!sandRests() || TutorialManager::Instance().isVisualTutorialRunning) return false;
    bool tooTall = false;
    for (const Handle<Piece2D>& piece : gameScreen().pieces) {
        if (!piece->isAlive) continue;
        if (const std::optional<CellIndex> room = roomFor(*piece)) {
            const int placedBefore = globals().piecePlacedCount;
            dropPiece(piece->dockId, room->row, room->col);
            return globals().piecePlacedCount > placedBefore;
        }
        // Reached only by a piece that found no room at all.
        tooTall |= piece->shapeMatrix.rows() > Board2d::BoardRows() - Board2d::GameOverLineLimit();
    }
    // A developer can choose pieces that do not fit above the line, and must then start again.
    if (tooTall && Globals::DevUser() && !playedBoard().gameOverFlag) restartGame();
    return false;
}

bool tryToPlace() {
    // A move towards the board ends the attempt, even if it was the last one needed; the piece
    // waits for an attempt that finds nothing left to close.
    return !moveTowardsBoard() && shownScene() == SceneName::GamePlay && placeAPiece();
}

std::string situation() {
    std::vector<std::string_view> stack;
    for (const ScreenType screen : screens().stackedScreens()) stack.push_back(screenName(screen));
    const SandGameManager& game = *SandGameManager::Instance;
    const Board2d& board = playedBoard();
    return fmt::format(
        "screens [{}], locked {}, controls [{}], input {}, holding {}, falling {}, settling {}, "
        "clearing {}, above the line {}, game over {}",
        fmt::join(stack, " "), screens().isScreenLocked, fmt::join(tappableControls(), " "),
        game.isInputEnabled, static_cast<bool>(game.activePiece), board.isShapeWaiting, board.isOrganizing,
        board.fallingIsPaused, board.isTileOccupiedAboveLine(), board.gameOverFlag);
}

void keepTrying(bool (*attempt)(), std::string_view failure) {
    const double deadline = clocks().realTime() + patienceSeconds;
    // The attempt comes before the look at the clock, so a success just after the deadline still
    // counts. A player who has left ends the wait without an error.
    while (!playerHasLeft() && !attempt()) {
        if (clocks().realTime() > deadline) throw UiError(fmt::format("{}: {}", failure, situation()));
        for (int frame = 0; frame < framesBetweenTries; ++frame) engine().step();
    }
}

// Constructing this object enters the command in the script's table before main() runs.
const Command unstuck("unstuck", [](const Arguments& arguments) {
    arguments.none();
    findWayBackAndPlace();
});
}  // namespace

bool playerHasLeft() {
    return engine().quitRequested() || ScreensManager::isGameBlocked();
}

bool moveTowardsBoard() {
    // These come first because they can lie over any screen or scene, and back might not close
    // them.
    if (tapFirstOf({"ad-close", "store-cancel", "consent-accept", "retry"})) return true;
    if (screens().stackCount() == 0) return tapFirstOf({"play", "continue", "close"});
    // Must come before back, which would not close the panel while the field is refused. Back is
    // pressed whether or not there was such a field.
    mendRefusedField();
    pressBack();
    return true;
}

void findWayBackAndPlace() {
    keepTrying(tryToPlace, "no piece can be placed");
    keepTrying(sandRests, "the sand does not come to rest");
}

}  // namespace pellora::play

// The monkey's moves. Each takes at least a frame.
#include "engine/time/Clocks.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "foundation/scenes/SceneLoadingManager.h"
#include "foundation/screens/ScreensManager.h"
#include "play/Monkey.h"
#include "play/WayBack.h"
#include "support/Playing.h"
#include "support/ui/Sight.h"

namespace pellora::play {

namespace {
/// Every piece fits between the walls from the columns this far from the right one.
constexpr int widestPieceCols = 14;
// The wheel turns by up to this much either way. It is a float, so the draw may fall between whole
// notches.
constexpr float mostNotches = 12;
constexpr int longestHoldFrames = 90;
// This many failed taps, each followed by one step, and a hurried route is given up.
constexpr int longestHurriedWaitFrames = 40;

// Plain words, numbers at and past the edges of what a field may take (2147483647 is the largest
// signed 32-bit int), a list, blanks only, characters with a meaning in format strings, markup and
// quotes, letters of several bytes in UTF-8, and a long text.
constexpr std::array typedTexts{"Ada",
                                "0",
                                "1",
                                "7",
                                "-1",
                                "0.5",
                                "2147483647",
                                "1,12,2",
                                "   ",
                                "%s {} <b>'\"\\",
                                "Żółć 砂 🦊",
                                "a text that is a good deal longer than any field was made for"};
/// Seconds; the last sets the clock back.
constexpr std::array absences{0, 0, 5, 200, 3'600, 90'000, 900'000, -90'000};

// The game scene alone is not enough: a screen stacked over it would take the taps.
bool isAtBoard() {
    return shownScene() == SceneName::GamePlay && screens().stackCount() == 0;
}

// A failed tap() is the sign to wait: its UiError costs one step and the tap is tried again. Other
// exceptions pass through to the caller.
bool tapAsSoonAsPossible(std::string_view target) {
    for (int frame = 0; frame < longestHurriedWaitFrames; ++frame) {
        try {
            tap(target);
            return true;
        } catch (const UiError&) {
            engine().step();
        }
    }
    return false;
}

// Empty when no screen is open, so a control of the bare scene is counted in taps_ under a name
// such as "#pause".
std::string_view topScreen() {
    return screens().stackCount() > 0 ? screenName(screens().GetCurrentScreenType()) : "";
}
}  // namespace

// Braces evaluate from left to right, so x takes the first draw and y the second, and a seed gives
// the same points with every compiler.
Vec2 Monkey::anywhere() {
    return {random_.value() * screenSize().x, random_.value() * screenSize().y};
}

void Monkey::headForBoard() {
    note("head for the board");
    // When there is nothing to tap or close, a step still lets the game go on, for instance while
    // a scene loads.
    if (!moveTowardsBoard()) engine().step();
}

void Monkey::playOn() {
    // Off the board, or while it takes no input, a third of the calls play a prank and the others
    // head back.
    if (!isAtBoard() || !SandGameManager::Instance->isInputEnabled)
        return oneIn(3) ? playAPrank() : headForBoard();
    // A piece is still falling, so this move only lets a frame pass.
    if (playedBoard().isShapeWaiting) return engine().step();

    const int slot = random_.range(0, traySlotCount);
    // Rows count upwards, so this is the upper half: of 100 rows, 50 to 99. The upper bound of a
    // whole-number range is itself never drawn.
    const int row = random_.range(Board2d::BoardRows() / 2, Board2d::BoardRows());
    const int col = random_.range(0, Board2d::BoardCols() - widestPieceCols);
    note(fmt::format("drop {} {} {}", slot, row, col));
    dropPiece(slot, row, col);
}

/// The less a control has been tapped, the likelier it is. Now and then it is tapped twice, or held.
void Monkey::tapAControl() {
    const Sight sight;
    std::string chosen;
    Vec2 point{0, 0};
    float totalWeight = 0;
    for (const PlacedNode& placed : sight.visible()) {
        const Node& node = *placed.node;
        // Scroll views are passed over here; scroll() turns the wheel instead.
        if (!node.get<Control>() || node.get<ScrollView>()) continue;
        const std::optional<Vec2> reachable = sight.pointOn(node);
        if (!reachable) continue;

        const std::string name = fmt::format("{}#{}", topScreen(), node.name);
        // A control never tapped weighs 1, one tapped once 1/2, one tapped twice 1/3. Looking a
        // new name up in taps_ enters it with 0.
        const float weight = 1 / static_cast<float>(1 + taps_[name]);
        totalWeight += weight;
        // Picks by weight in a single pass: each control replaces the one chosen so far with the
        // chance weight / totalWeight. With weights 1 and 1/2 the second wins with 0.5 / 1.5, a
        // third, and the first keeps the other two thirds.
        if (random_.value() * totalWeight > weight) continue;
        chosen = name;
        point = *reachable;
    }
    // A chosen name holds at least the "#", so empty means that no control could be reached.
    if (chosen.empty()) return tapAnywhere();

    ++taps_[chosen];
    const int heldFrames = oneIn(10) ? random_.range(1, longestHoldFrames) : 0;
    const bool twice = oneIn(10);
    note(fmt::format("tap {}, held {}{}", chosen, heldFrames, twice ? ", twice" : ""));
    // Both ends are the same point, so this is a press that stays in place for heldFrames.
    dragPointer(point, point, heldFrames);
    // The second tap goes to the same point even if the first has put something else there.
    if (twice) tapAt(point);
}

void Monkey::tapAnywhere() {
    const Vec2 point = anywhere();
    note(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
    tapAt(point);
}

void Monkey::dragAnywhere() {
    note("drag");
    const Vec2 from = anywhere();
    dragPointer(from, anywhere());
}

/// Keeps a piece in the air while other things happen.
void Monkey::holdAPiece() {
    // The tray belongs to the game scene, so elsewhere this becomes an ordinary drag.
    if (shownScene() != SceneName::GamePlay) return dragAnywhere();
    note("hold a piece");
    const Node& slot = *gameScreen().pieces.at(random_.range(0, traySlotCount))->node().parent();
    pressPointer(camera().worldToScreen(slot.worldPosition()));
    for (int frames = random_.range(0, longestHoldFrames); frames > 0; --frames) movePointer(anywhere());
    // With the pointer still down, one hold in six goes back and one in six leaves the app.
    if (oneIn(3)) oneIn(2) ? goBack() : leaveAndReturn();
    // Comes after everything else, so that the next move starts with the pointer up.
    releasePointer();
}

/// Taps its way somewhere else, each control in the first frame that it can be reached.
void Monkey::hurry() {
    const std::vector<std::string> routes[] = {{"#pause", "#home"},
                                               {"#pause", "#home", "#play"},
                                               {"#pause", "#tutorial"},
                                               {"#pause", "#restart", "YES"},
                                               {"#play", "#pause", "#home"},
                                               {"#play", "#pause", "#tutorial"},
                                               {"#bomb", "#pause", "#home"},
                                               {"#wand", "#use"},
                                               {"#shop", "#free"}};
    constexpr std::array developerScreens{"#dev-controls", "#dev-screens", "#dev-shapes", "#dev-haptics",
                                          "#dev-pieces"};

    std::vector<std::string> route = routes[random_.range(0, static_cast<int>(std::size(routes)))];
    // The developer's controls are tried only for such a user, and then in a third of the hurries.
    if (Globals::DevUser() && oneIn(3)) {
        route = {"#pause", "#settings", "#developer",
                 developerScreens[random_.range(0, static_cast<int>(developerScreens.size()))]};
    }
    for (const std::string& target : route) {
        // Each target is reached through the one before it, so the first that does not turn up
        // ends the route.
        if (!tapAsSoonAsPossible(target)) return;
        // Noted after the tap, so the diary shows how far the route got.
        note("hurry: tap " + target);
    }
}

void Monkey::scroll() {
    // The wheel acts where the pointer is, so the pointer first goes to the middle of the screen.
    input().feedPointerMove(screenSize() / 2.0f);
    turnWheel(random_.range(-mostNotches, mostNotches));
}

void Monkey::type() {
    // Without a field being edited there is nowhere to type; tapping a control may open one.
    if (!InputField::editedField()) return tapAControl();
    const char* text = typedTexts[random_.range(0, static_cast<int>(typedTexts.size()))];
    note(fmt::format("type {}", text));
    typeText(text);
    if (oneIn(2)) pressKey(Key::Enter);
}

void Monkey::goBack() {
    note("back");
    pressBack();
}

void Monkey::leaveAndReturn() {
    // Two of the eight absences are 0, so a quarter of them take no time. 90'000 is 25 hours and
    // 900'000 is ten days and ten hours.
    const int absence = absences[random_.range(0, static_cast<int>(absences.size()))];
    note(fmt::format("leave for {} s", absence));
    engine().setPaused(true);
    // The date changes between pause and return, so the game finds it changed on coming back. The
    // step afterwards runs a frame at the new date.
    clocks().setVirtualDate(clocks().now().addSeconds(absence));
    engine().setPaused(false);
    engine().step();
}

}  // namespace pellora::play

// A player who does anything at all, to shake out crashes and hangs.
#include "engine/core/Random.h"
#include "engine/time/Clocks.h"
#include "foundation/scenes/SceneLoadingManager.h"
#include "foundation/screens/ScreensManager.h"
#include "play/Script.h"
#include "support/Playing.h"

namespace pellora::play {

namespace {
constexpr int longestRestFrames = 20;
/// Every piece fits between the walls from the columns this far from the right one.
constexpr int widestPieceCols = 14;

void rest(Random& random) {
    for (int frames = random.range(1, longestRestFrames); frames > 0; --frames) engine().step();
}

Vec2 anywhere(Random& random) {
    return {random.value() * screenSize().x, random.value() * screenSize().y};
}

void tapAnywhere(Random& random) {
    tapAt(anywhere(random));
}

void dragAnywhere(Random& random) {
    const Vec2 from = anywhere(random);
    dragPointer(from, anywhere(random));
}

void tapAControl(Random& random) {
    const std::vector<std::string> names = tappableControls();
    if (names.empty()) return;
    try {
        tap("#" + names[random.range(0, static_cast<int>(names.size()))]);
    } catch (const UiError&) {
        // The topmost control of that name is another one, and covered.
    }
}

void dropOrTap(Random& random) {
    if (shownScene() != SceneName::GamePlay || screens().stackCount() > 0) return tapAControl(random);
    const int slot = random.range(0, traySlotCount);
    const int row = random.range(Board2d::BoardRows() / 2, Board2d::BoardRows());
    dropPiece(slot, row, random.range(0, Board2d::BoardCols() - widestPieceCols));
}

void goBack(Random& /*random*/) {
    pressBack();
}

void leaveAndReturn(Random& /*random*/) {
    for (const bool paused : {true, false}) {
        engine().setPaused(paused);
        engine().step();
    }
}

struct Prank {
    int percent;
    void (*play)(Random&);
};

constexpr Prank pranks[] = {{78, dropOrTap},   {7, tapAControl}, {6, tapAnywhere},
                            {4, dragAnywhere}, {3, goBack},      {2, leaveAndReturn}};

void playAPrank(Random& random) {
    int roll = random.range(0, 100);
    for (const Prank& prank : pranks) {
        roll -= prank.percent;
        if (roll < 0) return prank.play(random);
    }
}

const Command monkey("monkey", [](const Arguments& arguments) {
    const std::int64_t end = clocks().frame() + arguments.numbers<int>(1)[0];
    const int caughtBefore = caughtExceptionCount();
    Random random(decorRng().next());
    while (clocks().frame() < end && !engine().quitRequested() && caughtExceptionCount() == caughtBefore) {
        playAPrank(random);
        rest(random);
    }
});
}  // namespace

}  // namespace pellora::play

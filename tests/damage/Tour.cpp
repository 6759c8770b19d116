/*
 * Drives the running app through its controls in simulated time. The tour leaves the splash,
 * visits what the home screen offers, then plays a game through a pause, an absence, a revival and
 * a retry. Controls are waited for and tapped by name; one that does not become tappable is noted
 * in a list and the tour goes on. Open screens are closed between visits, so that the next one can
 * start from the same place.
 */
#include "damage/Tour.h"

#include <algorithm>

#include "engine/gfx/Renderer.h"
#include "engine/time/Clocks.h"
#include "foundation/scenes/SceneLoadingManager.h"
#include "foundation/screens/ScreensManager.h"
#include "play/WayBack.h"
#include "support/Playing.h"

namespace pellora::damage {

namespace {
/// Longer than a rewarded video.
constexpr double patienceSeconds = 8;
constexpr double slideSeconds = 0.6;
// The captures are not examined here, so a small picture is enough.
constexpr Vec2i thumbnailSize{54, 96};

bool canTap(std::string_view name) {
    const std::vector<std::string> names = tappableControls();
    return std::ranges::find(names, name) != names.end();
}

// Runs the app before each try. The count goes from 0 to 7.8 seconds in 14 tries, so a missing
// control costs 8.4 seconds of running.
bool tapOnceShown(std::string_view name) {
    for (double waited = 0; waited < patienceSeconds; waited += slideSeconds) {
        runFor(slideSeconds);
        try {
            tap(fmt::format("#{}", name));
            return true;
        } catch (const UiError&) {
            // Not there yet, or still covered.
        }
    }
    return false;
}

// Looks again after each closing, since one screen may bring up another. After 30 rounds, 18
// seconds of running, it returns even if something is still open.
void closeScreens() {
    constexpr int mostTries = 30;
    for (int tries = 0; tries < mostTries; ++tries) {
        runFor(slideSeconds);
        if (canTap("ad-close")) {
            tap("#ad-close");
        } else if (screens().stackCount() > 0) {
            pressBack();
        } else {
            return;
        }
    }
}

void leaveSplash() {
    constexpr double longestSplashSeconds = 6;
    runFor(longestSplashSeconds);
    // The start-up reports an exception only to the splash, which carries on.
    if (globals().firstTimeSession && !play::playerHasLeft()) throw UiError("the start-up was cut short");
    closeScreens();
}

class Tour {
public:
    std::vector<std::string> missed;

    void seeHome() {
        visit({"daily", "claim"});
        visit({"shop", "buy-pellora2", "store-buy", "ok"});
        visit({"shop", "free", "ad-close", "ok"});
        visit({"leaderboard"});
        visit({"leaderboard", "global", "country"});
        visit({"settings", "gift", "ok"});
    }

    void playAGame() {
        follow({"play"});
        closeScreens();
        closeTheOpenLines();
        // Not a visit, since closeScreens would then run between the tap on the bomb and the tap
        // on the cell.
        follow({"bomb"});
        runFor(slideSeconds);
        tapCell(1, 1);
        play::findWayBackAndPlace();
        visit({"wand", "use"});
        play::findWayBackAndPlace();
        leaveAndReturn();
        visit({"pause", "resume"});
        // Checked first, so that its absence is not reported as a miss.
        if (canTap("dev")) visit({"dev"});
        pileUp();
        follow({"revive-gems"});
        play::findWayBackAndPlace();
        pileUp();
        follow({"close", "retry"});
        play::findWayBackAndPlace();
    }

private:
    void follow(std::initializer_list<std::string_view> controls) {
        for (const std::string_view name : controls) {
            if (!tapOnceShown(name)) missed.emplace_back(name);
        }
        runFor(slideSeconds);
        captureScreen(thumbnailSize);
    }

    void visit(std::initializer_list<std::string_view> controls) {
        follow(controls);
        closeScreens();
    }

    /// In the veteran's saved game that makes a combo, and unlocks a colour.
    static void closeTheOpenLines() {
        constexpr int gapCol = 52;
        for (const int slot : {0, 1}) {
            dropPiece(slot, 10, gapCol);
            // Leaves time for the clear, then closes what it opened before the second piece goes
            // to the same place.
            runFor(4);
            closeScreens();
        }
    }

    static void leaveAndReturn() {
        constexpr int awaySeconds = 600;
        engine().setPaused(true);
        // A frame runs while paused, and the clock moves before the return, so the app comes back
        // to find ten minutes gone.
        engine().step();
        clocks().setVirtualDate(clocks().now().addSeconds(awaySeconds));
        engine().setPaused(false);
        closeScreens();
    }

    /// Drops into one corner until the game offers to continue.
    static void pileUp() {
        constexpr int mostDrops = 60;
        constexpr int aboveTheLine = 76;
        for (int drop = 0; drop < mostDrops && !playedBoard().gameOverFlag; ++drop) {
            // Comes before the check for the pause button, as closeScreens could press back on the
            // offer.
            if (canTap("revive-gems")) return;
            if (!canTap("pause")) closeScreens();
            dropPiece(drop % traySlotCount, aboveTheLine, 0);
            runFor(1);
        }
    }
};
}  // namespace

void runFor(double seconds) {
    for (double run = 0; run < seconds; run += frameSeconds) engine().step();
}

void enterGame() {
    leaveSplash();
    tap("#play");
    waitFor("#pause");
    runFor(1);
}

std::vector<std::string> tourTheApp() {
    leaveSplash();
    // The one name keeps this result from looking like a complete tour, which returns an empty
    // list.
    if (play::playerHasLeft()) return {"play"};
    Tour tour;
    tour.seeHome();
    tour.playAGame();
    return tour.missed;
}

}  // namespace pellora::damage

// A player who does anything at all, to shake out crashes, hangs and dead ends.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Owner.h"
#include "engine/core/Random.h"
#include "foundation/screens/ScreenType.h"

namespace pellora::play {

/// Plays in bouts, each in one mood, and after many of them checks that there is a way back to the board.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed);

    /// Stops early when the player has left. Throws at a dead end, when a screen opens out of place, and
    /// when the engine catches an exception.
    void play(int frames);
    /// The names of the screens that have been open.
    const std::set<std::string>& screensSeen() const { return screensSeen_; }
    /// Its last moves, a line each.
    std::string diary() const;

private:
    struct Mood;

    void playABout(const Mood& mood, std::int64_t lastFrame);
    void playAPrank();
    void rest(const Mood& mood);
    void onScreenPushed(ScreenType screen);
    void note(const std::string& move);

    // The pranks (MonkeyPranks.cpp).

    void playOn();
    void headForBoard();
    void tapAControl();
    void tapAnywhere();
    void dragAnywhere();
    void holdAPiece();
    void hurry();
    void scroll();
    void type();
    void goBack();
    void leaveAndReturn();

    bool oneIn(int times) { return random_.range(0, times) == 0; }
    Vec2 anywhere();

    Random random_;
    /// By top screen and control name.
    std::map<std::string, int> taps_;
    std::set<std::string> screensSeen_;
    std::deque<std::string> diary_;
    /// Why a screen should not have opened when it did; empty while all is well.
    std::string complaint_;
    Scope listening_;
};

}  // namespace pellora::play

#include "play/Monkey.h"

#include <fmt/format.h>

#include "engine/time/Clocks.h"
#include "foundation/scenes/SceneLoadingManager.h"
#include "foundation/screens/ScreensManager.h"
#include "play/Script.h"
#include "play/WayBack.h"
#include "support/Playing.h"

namespace pellora::play {

struct Monkey::Mood {
    int longestBoutFrames;
    int longestRestFrames;
    /// The share of its moves that get on with the game; the rest are pranks.
    int playPercent;
    /// It pounces on one in so many awkward moments.
    int momentsPerPrank;
};

namespace {
constexpr size_t diaryLines = 60;

/// Changes at the moments that code forgets: a screen comes or goes, a piece lands, a sweep starts or ends.
std::array<int, 6> moment() {
    if (!gameIsSetUp()) return {};
    const Board2d& board = playedBoard();
    return {screens().stackCount(),
            board.isShapeWaiting,
            board.fallingIsPaused,
            board.gameOverFlag,
            SandGameManager::Instance->isInputEnabled,
            engine().focused()};
}

/// The end of a game is announced over that game's board. A developer can open any screen anywhere.
bool belongsHere(ScreenType screen) {
    if (screen != ScreenType::ReviveScreen && screen != ScreenType::GameOverScreen) return true;
    if (screens().isScreenTypeInStack(ScreenType::DevDialogsTestScreen)) return true;
    const Board2d& board = playedBoard();
    return shownScene() == SceneName::GamePlay && (board.gameOverFlag || board.isTileOccupiedAboveLine());
}

const Command monkey("monkey", [](const Arguments& arguments) {
    const int frames = arguments.numbers<int>(1)[0];
    const std::int64_t start = clocks().frame();
    Monkey player(decorRng().next());
    try {
        player.play(frames);
    } catch (const UiError& error) {
        throw UiError(fmt::format("{}\nlast moves, by frame:\n{}", error.what(), player.diary()));
    }
    fmt::print("monkey: {} frames: {}\n", clocks().frame() - start, fmt::join(player.screensSeen(), " "));
});
}  // namespace

Monkey::Monkey(std::uint64_t seed) : random_(seed) {
    ScreensManager::OnScreenPushed.add(listening_, [this](ScreenType screen) { onScreenPushed(screen); });
}

void Monkey::onScreenPushed(ScreenType screen) {
    screensSeen_.emplace(screenName(screen));
    note(fmt::format("({} opens)", screenName(screen)));
    if (!belongsHere(screen)) complaint_ = fmt::format("{} has opened out of place", screenName(screen));
}

void Monkey::play(int frames) {
    constexpr Mood absorbed{5000, 20, 99, 30};
    constexpr Mood fidgety{2000, 20, 85, 3};
    constexpr Mood curious{2000, 40, 0, 3};
    constexpr Mood frantic{400, 3, 20, 1};
    constexpr std::array moods{absorbed, fidgety, fidgety, curious, frantic, frantic};

    const std::int64_t end = clocks().frame() + frames;
    while (clocks().frame() < end && !playerHasLeft()) {
        const Mood& mood = moods[random_.range(0, static_cast<int>(moods.size()))];
        playABout(mood, std::min(end, clocks().frame() + random_.range(1, mood.longestBoutFrames)));
        // Further pranks might get it out of a dead end by luck.
        if (clocks().frame() >= end || oneIn(2)) findWayBackAndPlace();
    }
}

void Monkey::playABout(const Mood& mood, std::int64_t lastFrame) {
    while (clocks().frame() < lastFrame && !playerHasLeft()) {
        random_.range(0, 100) < mood.playPercent ? playOn() : playAPrank();
        rest(mood);
        if (caughtExceptionCount() > 0) throw UiError("the engine caught an exception");
        if (!complaint_.empty()) throw UiError(complaint_);
    }
}

void Monkey::playAPrank() {
    constexpr std::pair<int, void (Monkey::*)()> pranks[] = {
        {52, &Monkey::tapAControl}, {8, &Monkey::hurry},      {8, &Monkey::tapAnywhere},
        {4, &Monkey::dragAnywhere}, {4, &Monkey::holdAPiece}, {10, &Monkey::scroll},
        {4, &Monkey::type},         {7, &Monkey::goBack},     {3, &Monkey::leaveAndReturn}};

    // Yes to either question ends the run, so that is kept rare.
    constexpr int refusalsPerRisk = 20;
    const bool isAsked = screens().GetCurrentScreenType() == ScreenType::ChoiceDialogSmallTwoBtns &&
                         (showsText("Quit Game") || showsText("BEWARE!"));
    if (isAsked && !oneIn(refusalsPerRisk)) return goBack();

    int roll = random_.range(0, 100);
    for (const auto& [percent, prank] : pranks) {
        roll -= percent;
        if (roll < 0) return (this->*prank)();
    }
}

void Monkey::rest(const Mood& mood) {
    const auto before = moment();
    for (int frames = random_.range(0, mood.longestRestFrames); frames > 0; --frames) {
        engine().step();
        if (moment() == before) continue;
        if (oneIn(mood.momentsPerPrank)) oneIn(3) ? hurry() : playAPrank();
        return;
    }
}

void Monkey::note(const std::string& move) {
    if (diary_.size() == diaryLines) diary_.pop_front();
    diary_.push_back(fmt::format("  {} {}", clocks().frame(), move));
}

std::string Monkey::diary() const {
    return fmt::to_string(fmt::join(diary_, "\n"));
}

}  // namespace pellora::play

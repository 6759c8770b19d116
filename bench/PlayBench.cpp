// The game screen in play: the time of a frame, and memory.
#include <fstream>

#include <unistd.h>

#include "DrawnApp.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/state/Globals.h"
#include "platform/storage/Files.h"
#include "session/SandGameUIManager.h"
#include "support/Ui.h"

namespace pellora {
namespace {

constexpr int framesPerMove = 90;
constexpr int framesOfDrag = 20;
constexpr int movesPerRound = 3;
constexpr int framesPerRound = framesPerMove * movesPerRound;
constexpr int rounds = 9;
constexpr int framesPerSecond = 60;
constexpr int framesPerMinute = 60 * framesPerSecond;

/// A half-full board in blocks of colour, over a band that clears after the next landing.
void layBoard() {
    constexpr int sandRows = 40;
    constexpr int bandRows = 8;
    constexpr int blockCols = 20;
    Board2d& board = *gameScreen().board;
    board.Reset();
    for (int row = 0; row < sandRows; ++row) {
        for (int col = 0; col < Board2d::BoardCols(); ++col) {
            board.SetTile(row, col, row < bandRows ? SandColor::Cyan : sandColorOfIndex(col / blockCols), 0);
        }
    }
}

/// Drags each tray piece in turn up above the sand and lets go.
void feedPointer(int frame) {
    constexpr Vec2 stepPixels{0, 26};
    const Node& slot = *gameScreen().pieces[frame / framesPerMove % traySlotCount]->node().parent();
    const int step = frame % framesPerMove;
    const Vec2 point = camera().worldToScreen(slot.worldPosition()) + stepPixels * static_cast<float>(step);
    if (step == 0) {
        input().feedPointerDown(point);
    } else if (step < framesOfDrag) {
        input().feedPointerMove(point);
    } else if (step == framesOfDrag) {
        input().feedPointerUp(point);
    }
}

void play(int frame) {
    if (frame % framesPerRound == 0) layBoard();
    feedPointer(frame);
}

/// Leaves whichever dialog or ad has interrupted the game.
void dismissInterruption() {
    const std::vector<std::string> controls = tappableControls();
    for (const std::string name : {"ad-close", "continue", "retry", "close"}) {
        if (std::ranges::count(controls, name) > 0) return tap("#" + name);
    }
}

/// What a store's journal and shared-memory index add to its file, in kilobytes; 0 while it has none.
double journalKilobytes(const std::string& store) {
    std::uintmax_t bytes = 0;
    for (const char* companion : {"-wal", "-shm"}) {
        std::error_code missing;
        const std::uintmax_t size =
            std::filesystem::file_size(platform::files().path(store + companion), missing);
        if (!missing) bytes += size;
    }
    return static_cast<double>(bytes) / 1e3;
}

/// The largest journal that each store has had so far.
struct JournalPeaks {
    double preferences = 0;
    double cloud = 0;

    void read() {
        preferences = std::max(preferences, journalKilobytes("preferences.db"));
        cloud = std::max(cloud, journalKilobytes("cloud.db"));
    }
};

double residentMegabytes() {
    long allPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / 1e6;
}

/// Update and draw from a game's first move on, through drags, falls, clears, score pop-ups and deals.
void PlayFrame(benchmark::State& state) {
    DrawnApp app;
    app.open("play");
    int frame = 0;
    FrameTimes times;
    for ([[maybe_unused]] auto iteration : state) {
        play(frame++);
        times.add(app.frame());
    }
    state.counters["worst_ms"] = times.worst;
    state.counters["resident_MB"] = residentMegabytes();
}
BENCHMARK(PlayFrame)->Iterations(std::int64_t{rounds} * framesPerRound)->Unit(benchmark::kMillisecond);

/// Memory and the stores' journals through an hour of play. Only some of the frames are drawn, or it would
/// take a quarter of one.
void PlayHour(benchmark::State& state) {
    constexpr int framesPerDrawn = 31;
    constexpr int minutesPerReading = 15;
    DrawnApp app;
    app.open("play");
    JournalPeaks peaks;
    for ([[maybe_unused]] auto iteration : state) {
        for (int frame = 1; frame <= 60 * framesPerMinute; ++frame) {
            if (frame % framesPerMove == 0) dismissInterruption();
            play(frame);
            engine().step();
            if (frame % framesPerDrawn == 0) app.draw();
            if (frame % framesPerSecond == 0) peaks.read();
            if (frame % (minutesPerReading * framesPerMinute) == 0) {
                const int minute = frame / framesPerMinute;
                state.counters[fmt::format("MB_at_{}min", minute)] = residentMegabytes();
                state.counters[fmt::format("prefs_journal_KB_at_{}min", minute)] =
                    journalKilobytes("preferences.db");
            }
        }
    }
    state.counters["score"] = globals().userProfile->score();
    state.counters["prefs_journal_KB_max"] = peaks.preferences;
    state.counters["cloud_journal_KB_max"] = peaks.cloud;
}
BENCHMARK(PlayHour)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pellora

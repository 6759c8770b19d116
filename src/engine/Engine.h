#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/time/DateTime.h"

namespace pellora {

struct EngineOptions {
    Vec2i screenSize{1080, 1920};
    /// Unset, each run draws other numbers.
    std::optional<std::uint64_t> seed;
    /// Set, the run is repeatable: the wall date starts here and moves with the frames, and each frame
    /// waits for the workers' answers.
    std::optional<DateTime> virtualDate;
    /// Whether the log is printed to standard error.
    bool echoLog = false;
};

/// One run of the app: it steps the frames, and everything shared by the app lasts as long as it does.
/// It needs no window. There is one at a time.
class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs one frame of 1/60 s: posted calls, input, starts, updates, sequences, tweens, late updates,
    /// end-of-frame sequences, destruction, audio, layout. Drawing is separate.
    void step();

    /// The app goes to the background or comes back; it loses and regains the focus with that.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    void setFocused(bool focused);
    bool focused() const { return focused_; }

    /// Asks whoever runs the frames to call `quit` and stop.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// Runs the quit hooks, once.
    void quit();

    /// The system is short of memory.
    Event<> onLowMemory;

private:
    bool repeatable_;
    bool paused_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool quitDone_ = false;
};

/// The running engine.
Engine& engine();

}  // namespace pellora

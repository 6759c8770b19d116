// The whole app without a window, drawn by the software renderer, for timing its frames.
#pragma once

#include <algorithm>
#include <string_view>

#include <benchmark/benchmark.h>

#include "app/App.h"
#include "engine/gfx/Renderer.h"
#include "support/PlatformTest.h"

namespace pellora {

inline constexpr Vec2i benchWindowSize{540, 960};

/// In milliseconds of the main thread's processor time.
struct FrameTimes {
    double total = 0;
    double worst = 0;
    int count = 0;

    void add(double frame) {
        total += frame;
        worst = std::max(worst, frame);
        ++count;
    }
};

class DrawnApp {
public:
    /// Stands on the home screen, as a player who has been through the tutorial.
    DrawnApp();

    void draw();
    /// Updates and draws; returns the milliseconds that it took.
    double frame();
    /// Taps the control of that name, and runs until what it opens has come to rest.
    FrameTimes open(std::string_view control);

private:
    TempFolder folder_;
    App app_;
    Renderer renderer_{benchWindowSize};
};

}  // namespace pellora

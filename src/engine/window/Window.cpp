/*
 * Opens an SDL window and runs the engine's main loop in it until a quit is requested. Each turn
 * asks the pacer which steps are due, handles the waiting events, runs the steps, draws once if
 * any were due, and sleeps until the next one. The window is created hidden and is shown, fitted
 * to the desktop, once its renderer exists. Window and application events are handled here, and
 * the others go on to the input feed.
 */
#include "engine/window/Window.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "engine/Engine.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/render/Sdl.h"
#include "engine/scene/Camera.h"
#include "engine/time/Clocks.h"
#include "engine/window/FramePacer.h"
#include "engine/window/InputEvents.h"

namespace pellora {

namespace {
using Seconds = std::chrono::duration<double>;

constexpr std::string_view cannotOpen = "Cannot open a window";
/// Leaves room for the title bar.
constexpr float desktopShare = 0.9f;
constexpr Vec2i minWindowSize{135, 240};
constexpr Seconds pausedNap{0.1};

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    // A variable that is set but empty counts as not set.
    return value && *value;
}

/// Left to itself, SDL would settle for a window that nobody can see.
void chooseVideoDriver() {
    if (isSet("SDL_VIDEODRIVER")) return;
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        throw std::runtime_error(std::string(cannotOpen) + ": there is no display (DISPLAY is not set)");
    }
    // SDL tries the names from left to right, so in a Wayland session X11 comes first and Wayland
    // is the fallback.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
}

/// Without a GPU, OpenGL is emulated, which is slower and far larger than SDL's software renderer.
void chooseRenderDriver() {
    for (const char* gpu : {"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}) {
        // With an error code, `exists` returns false for a path that it cannot examine, where the
        // plain form would throw.
        if (std::error_code unreadable; std::filesystem::exists(gpu, unreadable)) return;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

/// While it exists, SDL also turns SIGTERM and SIGINT into quit events.
struct Video {
    Video() {
        // Both choices are hints, which SDL reads when it starts the video system and makes a
        // renderer, so they come before the initialisation.
        chooseVideoDriver();
        chooseRenderDriver();
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // Asks the window manager to leave desktop compositing on.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlError(cannotOpen);
    }
    // A copy would shut SDL down a second time.
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

void showFittedToDesktop(SDL_Window* window) {
    Vec2 size = screenSize();
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        // A screen of 1080 x 1920 on a desktop of 1920 x 1000 has factors of 1.6 and 0.46875; the
        // smaller one gives a window of 506 x 900. The 1 keeps a large desktop from enlarging it.
        // If the bounds cannot be read, the full size stays.
        const Vec2 room = Vec2{desktop.w, desktop.h} * desktopShare / size;
        size *= std::min({room.x, room.y, 1.0f});
    }
    SDL_SetWindowSize(window, roundToInt(size.x), roundToInt(size.y));
    SDL_SetWindowMinimumSize(window, minWindowSize.x, minWindowSize.y);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(window);
}

/// Taskbars and window switchers draw it; a size that they scale down well.
void setIcon(SDL_Window* window, std::string_view iconArt) {
    constexpr Vec2i iconSize{128, 128};
    const Bitmap icon = Sprite::art(iconArt).rasterise(iconSize);
    if (icon.empty()) return;
    // The surface borrows the pixels of `icon`, which must therefore outlive it. SDL keeps its own
    // copy for the window, so both may go when this returns.
    const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(icon.pixels().data()), icon.width(), icon.height(), 32,
        icon.width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
    if (surface) SDL_SetWindowIcon(window, surface.get());
}

// Uses the size in window coordinates, as mouse events do, and not the pixel size, which differs
// on a high-DPI display. It is worked out for each event because the window can be resized.
Transform windowToScreen(SDL_Window* window) {
    Vec2i size{0, 0};
    SDL_GetWindowSize(window, &size.x, &size.y);
    return letterbox({{0, 0}, screenSize()}, size).inverse();
}

void handleWindowEvent(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: engine.setPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: engine.setPaused(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine.setFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine.setFocused(false); break;
        default: break;
    }
}

void handleEvents(SDL_Window* window, Renderer& renderer, Engine& engine) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: engine.requestQuit(); break;
            case SDL_APP_LOWMEMORY: engine.onLowMemory.raise(); break;
            case SDL_WINDOWEVENT: handleWindowEvent(event.window, engine); break;
            // After a device reset the old textures are no longer usable and have to be made
            // again.
            case SDL_RENDER_DEVICE_RESET: renderer.dropTextures(); break;
            default: feedInputEvent(event, windowToScreen(window));
        }
    }
}
}  // namespace

// The order matters: `video` starts SDL before there is a window, and as members are destroyed in
// reverse, the window goes before SDL shuts down.
struct Window::Native {
    Video video;
    SdlPtr<SDL_Window> window;
};

Window::Window(const std::string& title, std::string_view iconArt) : native_(std::make_unique<Native>()) {
    constexpr Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    native_->window = ownOrThrow(
        SDL_CreateWindow(title.c_str(), 0, 0, minWindowSize.x, minWindowSize.y, flags), cannotOpen);
    setIcon(native_->window.get(), iconArt);
}

// Defined here because `unique_ptr` needs the complete `Native` to delete it.
Window::~Window() = default;

void Window::run(Engine& engine) {
    SDL_Window* window = native_->window.get();
    // Local to the run, so it is destroyed before the window that it draws to.
    Renderer renderer(*window);
    showFittedToDesktop(window);

    FramePacer pacer;
    // A steady clock does not jump when the system time is changed.
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [start] { return Seconds(std::chrono::steady_clock::now() - start); };
    while (!engine.quitRequested()) {
        // Taken before the events, so that the resume hooks see the time that the pause took.
        const FramePacer::Due due = pacer.take(elapsed().count(), engine.paused());
        clocks().skipRealTime(due.skippedSeconds);
        handleEvents(window, renderer, engine);

        // Asked before each step, since an event or the step before may have paused the engine or
        // requested a quit.
        for (int step = 0; step < due.steps && !engine.paused() && !engine.quitRequested(); ++step)
            engine.step();
        if (due.steps > 0) {
            renderer.draw();
            renderer.present();
        }
        // When the loop is late the duration is negative and the sleep returns at once. While
        // paused, it wakes about ten times a second to look for events.
        std::this_thread::sleep_for(engine.paused() ? pausedNap : Seconds(pacer.nextStepTime()) - elapsed());
    }
    engine.quit();
}

}  // namespace pellora

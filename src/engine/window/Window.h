#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pellora {

class Engine;

/// The game's desktop window and its main loop.
class Window {
public:
    /// Throws a std::runtime_error of one line if there is no display. The window shows once `run` is called,
    /// with the picture `art(iconArt)` as its icon.
    Window(const std::string& title, std::string_view iconArt);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Steps the engine 60 times a second and draws it, until the window is closed, SIGTERM or SIGINT
    /// arrives or the game asks to quit. Runs the quit hooks before it returns.
    void run(Engine& engine);

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace pellora

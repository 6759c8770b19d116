/*
 * Translates SDL events into calls on the shared `input()`. Pointer positions are first taken from
 * window to screen space; keys without a match in `Key` and mouse buttons other than the left are
 * dropped.
 */
#include "engine/window/InputEvents.h"

#include <optional>

#include <SDL.h>

#include "engine/input/Input.h"

namespace pellora {

namespace {
// Works on key codes, not scancodes, so the letters follow the user's keyboard layout.
std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_m: return Key::M;
        case SDLK_v: return Key::V;
        default: return std::nullopt;
    }
}

void feedKeyDown(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = keyOf(event.keysym.sym);
    // A held back key would close one screen after another.
    if (!key || (event.repeat && key == Key::Back)) return;
    // Repeats of the other keys do pass, so a held Backspace sends one key after another. The mask
    // covers both Ctrl keys.
    input().feedKey(*key, (event.keysym.mod & KMOD_CTRL) != 0);
}
}  // namespace

void feedInputEvent(const SDL_Event& event, const Transform& windowToScreen) {
    // Generic because motion and button events are different structs. The half moves the point
    // from the pixel's corner to its centre.
    const auto pointOf = [&](const auto& mouse) {
        return windowToScreen.apply(Vec2{mouse.x, mouse.y} + 0.5f);
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: input().feedPointerMove(pointOf(event.motion)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input().feedPointerDown(pointOf(event.button));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input().feedPointerUp(pointOf(event.button));
            break;
        // Keeps the fractions of a notch that touchpads and smooth wheels send.
        case SDL_MOUSEWHEEL: input().feedWheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN: feedKeyDown(event.key); break;
        case SDL_TEXTINPUT: input().feedText(event.text.text); break;
        default: break;
    }
}

}  // namespace pellora

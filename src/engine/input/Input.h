// The pointer and the keys. A window or a script feeds events; the game polls what they mean for this frame.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Owner.h"

namespace pellora {

class Node;

/// The keys that anything listens to. Escape is `Back`; what is typed arrives as text.
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, M, V };

struct KeyStroke {
    Key key = Key::Back;
    /// Either Control key was held.
    bool control = false;

    bool operator==(const KeyStroke&) const = default;
};

/// What happened in one frame. Positions are screen pixels.
struct InputFrame {
    Vec2 pointer{0, 0};
    bool pressed = false;
    bool held = false;
    bool released = false;
    /// The release is not the player's: the app was paused or lost the focus.
    bool cancelled = false;
    /// Notches; positive is away from the player, towards the start of a list.
    float wheel = 0;
    /// Keys and UTF-8 text, in the order in which they came.
    std::vector<std::variant<KeyStroke, std::string>> typed;

    bool has(KeyStroke stroke) const;
};

class Input {
public:
    // Feeding. Events wait for the next frame. Each press, release and back key gets a frame of its own, so
    // none is lost however fast they come.

    void feedPointerDown(Vec2 point);
    void feedPointerMove(Vec2 point);
    void feedPointerUp(Vec2 point);
    void feedWheel(float notches);
    void feedKey(Key key, bool control = false);
    void feedText(std::string text);
    /// Ends a held press in the next frame, without a click. Pausing and losing the focus do this.
    void cancelPress();

    /// Gives the text that Control+V pastes into a field.
    std::function<std::string()> readClipboard;

    // Polling. All but the position read idle while a node holds the capture.

    Vec2 pointerPosition() const { return frame_.pointer; }
    bool pointerPressed() const { return gameSeesPointer() && frame_.pressed; }
    /// From the frame of the press to the one before the release.
    bool pointerHeld() const { return gameSeesPointer() && frame_.held; }
    bool pointerReleased() const { return gameSeesPointer() && frame_.released; }
    /// This frame's release came from `cancelPress`.
    bool pointerCancelled() const { return pointerReleased() && frame_.cancelled; }
    /// The held pointer is the one touch there is.
    int touchCount() const { return pointerHeld() ? 1 : 0; }
    bool backPressed() const { return keyPressed(Key::Back); }
    bool keyPressed(Key key, bool control = false) const;

    // The modal capture, for what covers the whole game: an ad, the store's sheet, an open list.

    /// Until the node is released or destroyed, and while it is active, only controls under it get the
    /// pointer and the back key goes to `onBack`. The latest capture wins.
    void capture(Node& holder, Action onBack = {});
    void releaseCapture(const Node& holder);
    /// The node that holds the capture, or null.
    Node* captor() const;

    // For the engine.

    /// Turns waiting events into the new frame's state.
    void beginFrame();
    /// The frame's state, whatever the capture.
    const InputFrame& frame() const { return frame_; }

private:
    struct PointerChange {
        enum Kind { Down, Move, Up, Cancel } kind;
        Vec2 point;
    };
    struct WheelTurn {
        float notches;
    };
    using Fed = std::variant<PointerChange, WheelTurn, KeyStroke, std::string>;

    struct Capture {
        Handle<Node> holder;
        Action onBack;
    };

    /// Each is true when the event needs the rest of the frame to itself.
    bool take(const PointerChange& change);
    bool take(WheelTurn turn);
    bool take(KeyStroke stroke);
    bool take(const std::string& text);

    const Capture* activeCapture() const;
    bool gameSeesPointer() const { return !pressCaptured_ && !captor(); }

    std::deque<Fed> waiting_;
    InputFrame frame_;
    std::vector<Capture> captures_;
    /// The tap or key that ends a capture must not reach the game as well.
    bool pressCaptured_ = false;
    bool keysCaptured_ = false;
};

Input& input();

}  // namespace pellora

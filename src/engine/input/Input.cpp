/*
 * Queues what the window or a script feeds and turns it, one `beginFrame` at a time, into the
 * state that the game polls. Each `take` applies one event and says whether the frame is then
 * full; whatever is left waits for the next one. Captures are looked up after the events, and
 * decide whether the polling methods show that state or read idle.
 */
#include "engine/input/Input.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace pellora {

bool InputFrame::has(KeyStroke stroke) const {
    return std::any_of(typed.begin(), typed.end(), [stroke](const auto& entry) {
        const auto* key = std::get_if<KeyStroke>(&entry);
        return key && *key == stroke;
    });
}

void Input::feedPointerDown(Vec2 point) {
    waiting_.emplace_back(PointerChange{PointerChange::Down, point});
}

void Input::feedPointerMove(Vec2 point) {
    waiting_.emplace_back(PointerChange{PointerChange::Move, point});
}

void Input::feedPointerUp(Vec2 point) {
    // The move lets `beginFrame` notice that the pointer is elsewhere. A press at (10, 10) let go
    // at (50, 10) becomes three frames: pressed, moved to (50, 10) while held, released there.
    feedPointerMove(point);
    waiting_.emplace_back(PointerChange{PointerChange::Up, point});
}

void Input::feedWheel(float notches) {
    waiting_.emplace_back(WheelTurn{notches});
}

void Input::feedKey(Key key, bool control) {
    waiting_.emplace_back(KeyStroke{key, control});
}

void Input::feedText(std::string text) {
    waiting_.emplace_back(std::move(text));
}

void Input::cancelPress() {
    waiting_.emplace_back(PointerChange{PointerChange::Cancel, {}});
}

bool Input::keyPressed(Key key, bool control) const {
    // `keysCaptured_` remembers a capture from the start of the frame, even if it has ended since;
    // `captor` notices one that began later in the frame.
    return !keysCaptured_ && !captor() && frame_.has({key, control});
}

void Input::capture(Node& holder, Action onBack) {
    // Capturing again moves the holder to the end of the list, where it wins, and replaces its
    // action.
    releaseCapture(holder);
    captures_.push_back({holder, std::move(onBack)});
}

void Input::releaseCapture(const Node& holder) {
    // Entries whose node has been destroyed are swept out as well.
    std::erase_if(captures_, [&](const Capture& entry) { return !entry.holder || entry.holder == &holder; });
}

Node* Input::captor() const {
    const Capture* active = activeCapture();
    return active ? active->holder.get() : nullptr;
}

// The search runs from the latest back. An inactive holder is passed over but keeps its entry, so
// it counts again once it is active. The result points into `captures_` and does not outlast a
// change to it.
const Input::Capture* Input::activeCapture() const {
    const auto found = std::find_if(captures_.rbegin(), captures_.rend(), [](const Capture& entry) {
        return entry.holder && entry.holder->activeInTree();
    });
    return found == captures_.rend() ? nullptr : &*found;
}

void Input::beginFrame() {
    const Vec2 pointerBefore = frame_.pointer;
    // Position and held state carry over; everything else starts afresh.
    frame_ = {.pointer = frame_.pointer, .held = frame_.held};

    for (bool full = false; !full && !waiting_.empty(); waiting_.pop_front()) {
        // What is dragged must have a frame to follow the last move before it is let go.
        const auto* change = std::get_if<PointerChange>(&waiting_.front());
        // `break` skips the loop's `pop_front`, so the event stays first in the queue for the next
        // frame. An event that fills the frame is still popped.
        if (change && change->kind == PointerChange::Up && frame_.pointer != pointerBefore) break;
        // And a field must get what was typed before a press ends its edit.
        if (change && change->kind == PointerChange::Down && !frame_.typed.empty()) break;
        full = std::visit([this](const auto& event) { return take(event); }, waiting_.front());
    }

    const Capture* active = activeCapture();
    keysCaptured_ = active != nullptr;
    // Changes only on a press, so the release belongs to whoever had the pointer when it went
    // down. A tap that closes a list therefore does not end as a click in the game.
    if (frame_.pressed) pressCaptured_ = active != nullptr;
    // A copy is run, because the action may release the capture and with it destroy the stored
    // one.
    if (active && active->onBack && frame_.has({Key::Back})) guarded(Action(active->onBack));
}

bool Input::take(const PointerChange& change) {
    if (change.kind != PointerChange::Cancel) frame_.pointer = change.point;
    const bool down = change.kind == PointerChange::Down;
    // A press while already held, or a release or cancel with nothing held, changes no button
    // state, though the position has been taken over.
    if (change.kind == PointerChange::Move || down == frame_.held) return false;

    frame_.held = frame_.pressed = down;
    frame_.released = !down;
    frame_.cancelled = change.kind == PointerChange::Cancel;
    return true;
}

bool Input::take(WheelTurn turn) {
    frame_.wheel += turn.notches;
    return false;
}

bool Input::take(KeyStroke stroke) {
    frame_.typed.emplace_back(stroke);
    // Two quick back keys thus take two frames, and each can close one thing; other keys share a
    // frame.
    return stroke.key == Key::Back;
}

bool Input::take(const std::string& text) {
    frame_.typed.emplace_back(text);
    return false;
}

Input& input() {
    return appLocal<Input>();
}

}  // namespace pellora

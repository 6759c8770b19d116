// Using the app as a player does: reading the screen, and acting through the real pointer and key path.
//
// A target is "#name" for a node's name, or else a text. Something is visible when it is on the screen, not
// clipped away, not faded out and not behind an opaque picture that fills the screen.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace pellora {

/// What the functions below throw when a player could not do what was asked.
struct UiError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Back to front, each on one line. Icons are left out.
std::vector<std::string> visibleTexts();
/// Whether some visible text contains `part`.
bool showsText(std::string_view part);
/// The node names of the controls that would answer a tap now, back to front.
std::vector<std::string> tappableControls();
/// A node of that name, or a text that contains it.
bool isVisible(std::string_view target);
/// Runs frames until the target is visible and at rest; pulsing or bobbing in one place counts as rest.
void waitFor(std::string_view target, double limitSeconds = 30);

/// Taps the topmost control of that name or label, after wheeling it into view if need be. A label that is
/// the text wins over one that differs in case, and that over one that only contains it. A control that is
/// switched off is tapped all the same. Throws if there is none, or if it is covered.
void tap(std::string_view target);
/// Two frames.
void tapAt(Vec2 screenPoint);
/// Presses, moves in a straight line over that many frames, and releases.
void dragPointer(Vec2 from, Vec2 to, int frames = 10);

// One frame each.

void pressPointer(Vec2 screenPoint);
void movePointer(Vec2 screenPoint);
void releasePointer();
void turnWheel(float notches);
void pressKey(Key key, bool control = false);
void pressBack();
/// Throws if no field is being edited.
void typeText(std::string_view text);

}  // namespace pellora

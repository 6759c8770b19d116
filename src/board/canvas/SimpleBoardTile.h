// One cell of the canvas board.
#pragma once

#include <cstdint>

#include "board/grid/CellState.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Matrix.h"

namespace pellora {

/// Equal but for rounding. The canvas board tells its sands apart by this, and has `Color::clear()` for none.
bool sameColor(const Color& a, const Color& b);

/// Holds at most one grain and plays one short animation at a time. Only `Reset` and `Vacate` change
/// `cellState`.
class SimpleBoardTile {
public:
    /// How an animation ends; see `OnAnimationCompleted`.
    enum Ending { ScalingEnded = 0, FlashEnded = 1, WipeEnded = 2 };

    CellState cellState = CellState::Empty;
    /// Part of a piece that has not landed yet.
    bool holdsFallingGrain = false;
    bool active = false;
    /// Counted from the bottom and from the left.
    int row = 0;
    int col = 0;
    /// Its centre, in canvas units from the middle of the board.
    Vec2 localPosition{0, 0};
    /// The kind of sand, and the shade of this grain.
    Color baseColor = Color::clear();
    Color visibleColor = Color::clear();
    /// The last shade that was not transparent, so that a grain can still fade after its cell is emptied.
    Color imageColor = Color::clear();

    void SetColor(Color color, Color base);
    void SetSize(float width, float height) { size_ = {width, height}; }
    /// Whether the point lies within one size to the right of and above `localPosition`.
    bool DoesContain(Vec2 position) const;
    /// Makes the cell Empty and colourless; an animation plays on.
    void Vacate();
    void Reset();

    /// Turns white and shrinks away.
    void DestroyTile() { play(Clip::Destroy); }
    /// Flashes a few times.
    void GameOver() { play(Clip::GameOver); }
    /// Shrinks in white.
    void GameOverTimeAnim() { play(Clip::ClearBoard); }
    /// The delays are seconds of game time; each of these two replaces a delayed one.
    void BlinkTile(float delay) { cue(Cue::StartBlink, delay); }
    void StopBlinkTile(float delay) { cue(Cue::StopBlink, delay); }
    /// Veils the grain for good.
    void EnableOverlayImage() { overlayImage = true; }

    /// Stops the animation for any `Ending`, and restores the full size unless it is `FlashEnded`.
    void OnAnimationCompleted(int index);
    /// No piece fits on such a cell.
    bool animatorEnabled() const { return clip_ != Clip::None; }

    // For the board, which steps and draws all tiles together.

    void animate(float seconds);
    Color shownColor() const;
    float scale() const { return scale_; }

private:
    enum class Clip : std::uint8_t { None, Destroy, Blink, GameOver, ClearBoard };
    enum class Cue : std::uint8_t { None, StartBlink, StopBlink };

    void play(Clip clip);
    void cue(Cue cue, float delay);
    void runCue();
    bool shrinks() const { return clip_ == Clip::Destroy || clip_ == Clip::ClearBoard; }
    /// 0..1 through the running clip.
    float progress() const;

    Vec2 size_{0, 0};
    float scale_ = 1;
    float clipAge_ = 0;
    float cueDelay_ = 0;
    Clip clip_ = Clip::None;
    Cue cue_ = Cue::None;
    bool overlayImage = false;
};

/// Indexed (row, column), with row 0 at the bottom.
using CanvasGrid = Matrix<SimpleBoardTile>;

}  // namespace pellora

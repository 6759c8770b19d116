// One cell of the live board.
#pragma once

#include <cstdint>
#include <memory>

#include "board/grid/CellState.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Matrix.h"
#include "foundation/records/SandColor.h"

namespace pellora {

/// Holds at most one grain, and plays the cell's short animations. A tile never moves: a grain does when
/// its colour is handed to another tile. Of its operations only `Reset` and `Vacate` change `cellState`.
class SimpleTile {
public:
    /// How the grain is drawn.
    struct Image {
        Color color = Color::clear();
        /// 1 fills the cell.
        float scale = 1;
        bool active = false;
    };

    /// The animations whose end `OnAnimationCompleted` is told of.
    enum Animation { DestroyAnimation = 0, BlinkAnimation = 1, GameOverAnimation = 2 };

    CellState cellState = CellState::Empty;
    /// Part of a piece that has not landed yet.
    bool holdsFallingGrain = false;
    /// Listed for removal. A grain that arrives later is not, and is spared.
    bool markedForRemoval = false;
    SandColor baseColor = SandColor::Clear;
    float darkeningFactor = 1;
    /// Counted from the bottom and from the left.
    int row = 0;
    int col = 0;
    Image image;

    /// Stores the colour and, unless `onlyColorSave`, shows it, cutting off a destroy shrink.
    void SetColor(SandColor color, float darkening, bool onlyColorSave = false);
    /// Changes only what is drawn.
    void SetColor(Color color) { image.color = color; }
    /// Repaints a settled grain from the palette.
    void UpdateColor();
    /// Shows a newly arrived grain at full size, ending the blink or flash of the cell.
    void ReceiveGrain(SandColor color, float darkening);
    /// Makes the cell Empty and shows nothing.
    void Vacate();
    /// Vacates the cell and ends its animations, for a new game.
    void Reset();

    /// The grain turns white, then shrinks and fades over `destroySpeed` seconds of real time.
    void DestroyTile();
    /// Cuts a destroy shrink off.
    void ResetScale();
    bool isDestoryLerping() const { return shrink_ == Shrink::Destroy; }
    /// The grain turns white and shrinks in half a second; then its colour is `Clear`.
    void GameOverTimeAnim();

    /// The delays are seconds of game time; each of these three replaces a delayed one.
    void BlinkTile(float delay);
    void DirectBlink();
    void StopBlinkTile(float delay);
    /// Flashes until `StopGameOver`.
    void GameOver();
    void StopGameOver();
    /// Blinking or flashing. No piece fits on such a cell.
    bool animatorEnabled() const { return clip_ != Clip::None; }

    /// Veils the grain for good.
    void EnableOverlayImage() { overlayImage = true; }

    void OnAnimationCompleted(int index);
    /// Like `OnAnimationCompleted`, but the grain always stays, in its palette colour.
    void CallAnimationCompleted(int index);

    /// Each is raised once and then forgets its listeners: the first when a destroy shrink ends, is cut off
    /// or is hidden, the second at the end of `GameOverTimeAnim`.
    Event<>& OnDestroyAnimCompleted() { return listenersOf(&Listeners::destroyed); }
    Event<>& OnGameOverAnimCompleted() { return listenersOf(&Listeners::wiped); }

    // For the board, which steps and draws all tiles together.

    bool active() const { return active_; }
    void setActive(bool active);
    /// Once a frame.
    void animate(float gameSeconds, float realSeconds) {
        if (clip_ != Clip::None || cue_ != Cue::None) stepAnimator(gameSeconds);
        if (shrink_ != Shrink::None) stepShrink(realSeconds);
    }
    /// The image's colour under the running blink or flash.
    Color shownColor() const;
    /// The grain's colour from the palette, also while it is turned white.
    Color paletteColor() const { return _visibleColor; }

private:
    enum class Clip : std::uint8_t { None, Blink, Flash };
    enum class Cue : std::uint8_t { None, StartBlink, StopBlink };
    /// A shrink that is cut off still reports its end, on the next frame.
    enum class Shrink : std::uint8_t { None, Destroy, CutOff, Wipe };

    struct Listeners {
        std::shared_ptr<Event<>> destroyed;
        std::shared_ptr<Event<>> wiped;
    };

    Event<>& listenersOf(std::shared_ptr<Event<>> Listeners::*event);
    void raiseOnce(std::shared_ptr<Event<>> Listeners::*event);
    void play(Clip clip);
    void startShrink(Shrink shrink, float seconds);
    void cutOffShrink();
    void stepAnimator(float seconds);
    void stepShrink(float seconds);
    void endAnimation(int index, bool isManualCall);

    bool active_ = true;
    bool overlayImage = false;
    Clip clip_ = Clip::None;
    Cue cue_ = Cue::None;
    Shrink shrink_ = Shrink::None;
    float clipAge_ = 0;
    float cueDelay_ = 0;
    float shrinkAge_ = 0;
    float shrinkSeconds_ = 0;
    Color _visibleColor = Color::clear();
    /// Made on demand: few tiles ever have a listener, and small tiles keep the scans fast.
    std::shared_ptr<Listeners> listeners_;
};

/// Hands the grain's colour and shade to another tile, and vacates its own.
void moveGrain(SimpleTile& from, SimpleTile& to);

/// Indexed (row, column), with row 0 at the bottom.
using TileGrid = Matrix<SimpleTile>;
using TileList = std::vector<SimpleTile*>;

}  // namespace pellora

/*
 * Keeps the colours of one board cell and works out how it looks at each moment. Playing a clip
 * restarts its age, animate advances it and sets the scale, and shownColor derives the drawn
 * colour from the clip, the state and the stored shades. A delayed cue is counted down beside the
 * clip and can start or stop one. Clips do not alter cellState, so emptying a cell and animating
 * it are separate steps.
 */
#include "board/canvas/SimpleBoardTile.h"

#include <numbers>
#include <utility>

#include "engine/time/Clocks.h"

namespace pellora {
namespace {

// Compared with a sum of squares, so it allows a difference of about 0.00001 in a single channel.
// Alpha counts as well.
constexpr float colorTolerance = 1e-10f;
constexpr float leastVisibleAlpha = 0.01f;

constexpr float shrinkSeconds = 0.35f;
constexpr float flashSeconds = 0.4f;
constexpr int gameOverFlashes = 3;
constexpr float overlayShade = 0.6f;

}  // namespace

bool sameColor(const Color& a, const Color& b) {
    const Color squares = (a - b) * (a - b);
    return squares.r + squares.g + squares.b + squares.a < colorTolerance;
}

void SimpleBoardTile::SetColor(Color color, Color base) {
    // A clear colour does not overwrite imageColor, which is what lets a vacated tile still shrink
    // in its old shade.
    if (color.a > leastVisibleAlpha) imageColor = color;
    visibleColor = color;
    baseColor = base;
}

bool SimpleBoardTile::DoesContain(Vec2 position) const {
    const Vec2 offset = position - localPosition;
    // The upper bounds are excluded, so a point on the edge between two adjacent tiles belongs to
    // one of them only.
    return offset.x >= 0 && offset.x < size_.x && offset.y >= 0 && offset.y < size_.y;
}

void SimpleBoardTile::Vacate() {
    SetColor(Color::clear(), Color::clear());
    cellState = CellState::Empty;
}

void SimpleBoardTile::Reset() {
    OnAnimationCompleted(ScalingEnded);
    Vacate();
    holdsFallingGrain = false;
}

void SimpleBoardTile::OnAnimationCompleted(int index) {
    if (index < ScalingEnded || index > WipeEnded) return;
    clip_ = Clip::None;
    // A flash never changes the scale, so there is nothing to restore.
    if (index != FlashEnded) scale_ = 1;
}

void SimpleBoardTile::play(Clip clip) {
    clip_ = clip;
    clipAge_ = 0;
    scale_ = 1;
}

void SimpleBoardTile::cue(Cue cue, float delay) {
    cue_ = cue;
    cueDelay_ = delay;
}

void SimpleBoardTile::runCue() {
    // The cue is taken out before it acts, so it runs once. Stopping ends whatever clip is
    // running, not just a blink.
    if (std::exchange(cue_, Cue::None) == Cue::StartBlink) return play(Clip::Blink);
    play(Clip::None);
    SetColor(visibleColor, baseColor);
}

float SimpleBoardTile::progress() const {
    if (shrinks()) return clipAge_ / shrinkSeconds;
    // The game-over clip lasts 3 × 0.4 = 1.2 s, a blink 0.4 s.
    return clipAge_ / (clip_ == Clip::GameOver ? flashSeconds * gameOverFlashes : flashSeconds);
}

void SimpleBoardTile::animate(float seconds) {
    if (animatorEnabled()) {
        clipAge_ += seconds;
        if (shrinks()) scale_ = 1 - progress();
        // Ending a shrink brings the scale back to 1 in the same step, so the cell is ready for
        // its next grain.
        if (progress() >= 1) OnAnimationCompleted(shrinks() ? ScalingEnded : FlashEnded);
    }
    if (cue_ != Cue::None) {
        cueDelay_ -= seconds;
        if (cueDelay_ <= waitTolerance) runCue();
    }
}

Color SimpleBoardTile::shownColor() const {
    if (!active) return Color::clear();
    // The square root whitens early: a quarter of the way through, the grain is already half
    // white.
    if (shrinks()) return mix(imageColor, Color::white(), std::sqrt(progress()));
    // A swept grain has shrunk away, though its cell is not emptied until the clear ends.
    if (cellState == CellState::Destroying) return Color::clear();

    Color color = overlayImage ? imageColor.shaded(overlayShade) : imageColor;
    if (animatorEnabled()) {
        // Each 0.4 s is one flash, whitest at 0.2 s, so the game-over clip shows three.
        color = mix(color, Color::white(),
                    std::abs(std::sin(std::numbers::pi_v<float> * clipAge_ / flashSeconds)));
    }
    // imageColor outlives the grain, so the alpha of visibleColor is what makes an emptied cell
    // disappear.
    return color.withAlpha(visibleColor.a);
}

}  // namespace pellora

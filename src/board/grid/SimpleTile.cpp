/*
 * Holds one cell's grain and its animations. A shrink scales the image away, a clip changes only
 * the colour that `shownColor` works out, and a cue starts or stops a blink after a delay. The
 * step methods advance these by the seconds given. The ends of clips and shrinks meet in
 * `endAnimation`, and listeners are told once and then forgotten.
 */
#include "board/grid/SimpleTile.h"

#include <numbers>

#include "board/ports/BoardSessionPort.h"
#include "engine/time/Clocks.h"
#include "foundation/state/Globals.h"

namespace pellora {

namespace {
constexpr float wipeSeconds = 0.5f;

constexpr float blinkPeriod = 0.6f;
// Whole periods, so the blink ends where the pulse is back at 0 and the colour does not jump.
constexpr float blinkSeconds = 3 * blinkPeriod;
/// How far towards white a blink goes.
constexpr float blinkStrength = 0.7f;
constexpr float flashPeriod = 0.4f;
constexpr Color flashColor = Color::white();
constexpr float overlayShade = 0.5f;

/// From 0 up to 1 and back in each period.
float pulse(float time, float period) {
    // With a period of 0.6 it is 0 at the start, 1 at 0.3 seconds and 0 again at 0.6.
    return 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * time / period);
}
}  // namespace

void SimpleTile::SetColor(SandColor color, float darkening, bool onlyColorSave) {
    baseColor = color;
    darkeningFactor = darkening;
    // The image keeps its old look until a later call asks for the visual colour.
    if (onlyColorSave) return;

    // A new colour must not go on shrinking with the old grain.
    cutOffShrink();
    image.active = color != SandColor::Clear;
    image.color = image.active ? boardSession().GetVisualColor(color, darkening) : Color::clear();
    _visibleColor = image.color;
}

void SimpleTile::UpdateColor() {
    if (cellState != CellState::Occupied) return;
    image.color = _visibleColor = boardSession().GetVisualColor(baseColor, darkeningFactor);
}

void SimpleTile::ReceiveGrain(SandColor color, float darkening) {
    markedForRemoval = false;
    // This stops the clip and restores the full scale that a shrink may have reduced. `cellState`
    // is left to the caller.
    OnAnimationCompleted(DestroyAnimation);
    SetColor(color, darkening);
}

void SimpleTile::Vacate() {
    cellState = CellState::Empty;
    holdsFallingGrain = false;
    markedForRemoval = false;
    // A flash never ends by itself: left on an empty cell, it would keep pieces out for good.
    if (clip_ == Clip::Flash) clip_ = Clip::None;
    SetColor(SandColor::Clear, 1);
}

void moveGrain(SimpleTile& from, SimpleTile& to) {
    // The colour must be handed over before `Vacate` clears it.
    to.ReceiveGrain(from.baseColor, from.darkeningFactor);
    from.Vacate();
}

void SimpleTile::Reset() {
    Vacate();
    clip_ = Clip::None;
    cue_ = Cue::None;
    // `Vacate` may have left a cut-off shrink, whose next step would still report an end; this
    // drops it.
    shrink_ = Shrink::None;
    image.scale = 1;
    // The listeners are dropped without being told.
    listeners_.reset();
}

void SimpleTile::DestroyTile() {
    // The grain is going anyway, and a revive waits for its wipe to end.
    if (shrink_ == Shrink::Wipe) return;
    clip_ = Clip::None;
    startShrink(Shrink::Destroy, globals().destroySpeed);
}

void SimpleTile::ResetScale() {
    cutOffShrink();
    image.scale = 1;
}

void SimpleTile::GameOverTimeAnim() {
    image.color = Color::white();
    startShrink(Shrink::Wipe, wipeSeconds);
}

void SimpleTile::startShrink(Shrink shrink, float seconds) {
    shrink_ = shrink;
    shrinkAge_ = 0;
    shrinkSeconds_ = seconds;
}

void SimpleTile::cutOffShrink() {
    // The state is kept instead of cleared so that the next step still tells those who wait for
    // the destruction.
    if (shrink_ == Shrink::Destroy) shrink_ = Shrink::CutOff;
}

void SimpleTile::stepShrink(float seconds) {
    shrinkAge_ += seconds;
    // A cut-off shrink skips this block and ends at this step, whatever its age.
    if (shrink_ != Shrink::CutOff) {
        const bool done = shrinkAge_ + waitTolerance >= shrinkSeconds_;
        // A wipe of 0.5 seconds has a scale of 0.6 after 0.2 seconds. A length of 0 is done at
        // once and never divides.
        image.scale = done ? 0 : 1 - shrinkAge_ / shrinkSeconds_;
        if (shrink_ == Shrink::Destroy) image.color = Color::white().withAlpha(image.scale);
        if (!done) return;
    }

    // Cleared before the listeners run, so that one of them can start a new shrink.
    if (std::exchange(shrink_, Shrink::None) == Shrink::Wipe) {
        OnAnimationCompleted(GameOverAnimation);
    } else {
        OnAnimationCompleted(DestroyAnimation);
        raiseOnce(&Listeners::destroyed);
    }
}

void SimpleTile::BlinkTile(float delay) {
    // There is room for one cue: a later start or stop replaces the one that is waiting.
    cue_ = Cue::StartBlink;
    cueDelay_ = delay;
}

void SimpleTile::DirectBlink() {
    cue_ = Cue::None;
    play(Clip::Blink);
}

void SimpleTile::StopBlinkTile(float delay) {
    cue_ = Cue::StopBlink;
    cueDelay_ = delay;
}

void SimpleTile::GameOver() {
    play(Clip::Flash);
}

void SimpleTile::StopGameOver() {
    clip_ = Clip::None;
    // A wipe paints the image white without touching `_visibleColor`, so the grain's colour can be
    // brought back from there.
    image.color = _visibleColor;
}

void SimpleTile::play(Clip clip) {
    clip_ = clip;
    clipAge_ = 0;
}

void SimpleTile::stepAnimator(float seconds) {
    // The clip ages before the cue is looked at, so a blink that the cue starts begins at age 0.
    clipAge_ += seconds;
    if (clip_ == Clip::Blink && clipAge_ >= blinkSeconds) OnAnimationCompleted(BlinkAnimation);

    if (cue_ == Cue::None) return;
    cueDelay_ -= seconds;
    if (cueDelay_ > waitTolerance) return;
    if (std::exchange(cue_, Cue::None) == Cue::StartBlink) {
        play(Clip::Blink);
    } else {
        OnAnimationCompleted(DestroyAnimation);
        SetColor(baseColor, darkeningFactor);
    }
}

void SimpleTile::OnAnimationCompleted(int index) {
    endAnimation(index, false);
}

void SimpleTile::CallAnimationCompleted(int index) {
    endAnimation(index, true);
    image.color = _visibleColor;
}

void SimpleTile::endAnimation(int index, bool isManualCall) {
    clip_ = Clip::None;
    if (index == DestroyAnimation) image.scale = 1;
    if (index != GameOverAnimation) return;

    // A wipe that ran its course leaves a clear image at full scale. A manual call keeps the
    // grain's colour. Both tell the listeners.
    if (!isManualCall) {
        SetColor(SandColor::Clear, 1);
        image.scale = 1;
    }
    raiseOnce(&Listeners::wiped);
}

void SimpleTile::setActive(bool active) {
    // Only the change from active to inactive tells them; repeated calls do nothing.
    if (std::exchange(active_, active) && !active) raiseOnce(&Listeners::destroyed);
}

Color SimpleTile::shownColor() const {
    // The shade comes before the clip, so a flash still reaches full white under an overlay.
    const Color color = overlayImage ? image.color.shaded(overlayShade) : image.color;
    switch (clip_) {
        case Clip::Blink: return mix(color, Color::white(), blinkStrength * pulse(clipAge_, blinkPeriod));
        case Clip::Flash: return mix(color, flashColor, pulse(clipAge_, flashPeriod));
        default: return color;
    }
}

Event<>& SimpleTile::listenersOf(std::shared_ptr<Event<>> Listeners::*event) {
    // Made on first use, so a tile that nobody listens to carries only an empty pointer.
    if (!listeners_) listeners_ = std::make_shared<Listeners>();
    auto& listeners = (*listeners_).*event;
    if (!listeners) listeners = std::make_shared<Event<>>();
    return *listeners;
}

void SimpleTile::raiseOnce(std::shared_ptr<Event<>> Listeners::*event) {
    if (!listeners_) return;
    // The event is taken out first: a listener can subscribe anew for the next time, and the local
    // pointer keeps the event alive even if a listener calls `Reset`.
    if (const auto listeners = std::exchange((*listeners_).*event, nullptr)) listeners->raise();
}

}  // namespace pellora

/*
 * Turns elapsed time into eased progress, one step per running tween in each
 * `detail::updateTweens`, and hands it to the callbacks. One shared list owns the states; a
 * `Tween` refers to its state weakly and its setters edit it in place. Whether a tween runs hangs
 * on its owner alone: completing, cancelling and throwing all empty that field, and the end of an
 * update pass sweeps such states out.
 */
#include "engine/time/Tween.h"

#include <utility>

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/time/Clocks.h"

namespace pellora {

struct TweenState {
    bool running() const { return owner.alive(); }
    void update();

    Lifetime owner;
    double duration = 0;
    std::function<void(float)> apply;
    Ease ease;
    double delay = 0;
    /// One-way trips to make, or `Tween::forever`.
    int legs = 1;
    bool turnsBack = false;
    bool unscaled = false;
    std::function<void(float)> onUpdate;
    Action onComplete;
    double elapsed = 0;
};

namespace {
struct Tweens {
    std::vector<std::shared_ptr<TweenState>> all;
};

std::vector<std::shared_ptr<TweenState>>& tweens() {
    return appLocal<Tweens>().all;
}
}  // namespace

void TweenState::update() {
    elapsed += unscaled ? frameSeconds : frameSeconds * clocks().timeScale;
    const double time = elapsed - delay;
    // A positive duration waits out the whole delay, so progress is never negative; with zero
    // duration the step may come up to `waitTolerance` early.
    if (time < 0 && (duration > 0 || time + waitTolerance < 0)) return;

    const bool finished = legs != Tween::forever && time + waitTolerance >= duration * legs;
    // The last step lands exactly on the end, however far the frame overshot: 0 after a way back,
    // otherwise 1. An endless tween of zero duration keeps this value too, which avoids dividing
    // by zero.
    double t = turnsBack ? 0 : 1;
    if (!finished && duration > 0) {
        const double trips = time / duration;
        // With duration 2 and time 2.5 there are 1.25 trips: there and back gives 1 - |1 - 1.25| =
        // 0.75, a plain repeat 0.25.
        t = turnsBack ? 1 - std::abs(1 - std::fmod(trips, 2)) : std::fmod(trips, 1);
    }

    const float eased = ease(static_cast<float>(t));
    if (apply) apply(eased);
    // `apply` may have cancelled the tween or ended its owner, so this is asked again here and
    // before completion.
    if (onUpdate && running()) onUpdate(eased);
    if (!finished || !running()) return;
    // Emptied before `onComplete`, so that the callback already finds this tween ended.
    owner = {};
    if (onComplete) onComplete();
}

template <class Change>
Tween Tween::with(Change change) const {
    if (const auto state = state_.lock()) change(*state);
    return *this;
}

Tween Tween::ease(Ease ease) const {
    return with([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::delay(float seconds) const {
    return with([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::repeat(int times) const {
    return with([&](TweenState& state) { state.legs = times < 0 ? forever : times; });
}

Tween Tween::pingPong(int times) const {
    // Three round trips become 6 legs; `forever` becomes -2, which `repeat` turns back into
    // `forever`.
    return repeat(times * 2).with([](TweenState& state) { state.turnsBack = true; });
}

Tween Tween::realTime() const {
    return with([](TweenState& state) { state.unscaled = true; });
}

Tween Tween::onUpdate(Lifetime owner, std::function<void(float)> callback) const {
    if (!callback) return *this;
    return with([&](TweenState& state) { state.onUpdate = ownedBy(std::move(owner), std::move(callback)); });
}

Tween Tween::onComplete(Lifetime owner, Action callback) const {
    if (!callback) return *this;
    return with(
        [&](TweenState& state) { state.onComplete = ownedBy(std::move(owner), std::move(callback)); });
}

bool Tween::running() const {
    const auto state = state_.lock();
    return state && state->running();
}

void Tween::cancel() const {
    with([](TweenState& state) { state.owner = {}; });
}

Tween delayedCall(Lifetime owner, float seconds, Action action) {
    return tween::progress(owner, seconds, {}).onComplete(owner, std::move(action));
}

Tween tween::progress(Lifetime owner, float seconds, std::function<void(float)> apply) {
    const auto state = std::make_shared<TweenState>();
    state->owner = std::move(owner);
    state->duration = seconds > 0 ? seconds : 0;
    state->apply = std::move(apply);
    tweens().push_back(state);
    return Tween(state);
}

Tween tween::value(Lifetime owner, float from, float to, float seconds, std::function<void(float)> apply) {
    // The end value is passed on as it is, since mixing at 1 could round.
    return progress(std::move(owner), seconds,
                    [=, apply = std::move(apply)](float t) { apply(t == 1 ? to : mix(from, to, t)); });
}

Tween tween::value(Lifetime owner, Color from, Color to, float seconds, std::function<void(Color)> apply) {
    return progress(std::move(owner), seconds,
                    [=, apply = std::move(apply)](float t) { apply(t == 1 ? to : mix(from, to, t)); });
}

void tween::cancel(const Lifetime& owner) {
    // Nothing is erased here, so a callback may cancel tweens in the middle of an update pass.
    for (const auto& state : tweens()) {
        if (state->owner == owner) state->owner = {};
    }
}

bool tween::isTweening(const Lifetime& owner) {
    return owner.alive() && std::any_of(tweens().begin(), tweens().end(),
                                        [&](const auto& state) { return state->owner == owner; });
}

void detail::updateTweens() {
    auto& all = tweens();
    // Tweens started by a callback wait for the next frame.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        // The list may reallocate when a callback starts a tween, but the state itself stays where
        // it is.
        TweenState& state = *all[i];
        try {
            if (state.running()) state.update();
        } catch (...) {
            reportCaughtException();
            state.owner = {};
        }
    }
    std::erase_if(all, [](const auto& state) { return !state->running(); });
}

void detail::dropTweens() {
    // The list is emptied before the states die, so whatever their callbacks' captures do on
    // destruction meets an empty list.
    const auto all = std::exchange(tweens(), {});
}

}  // namespace pellora

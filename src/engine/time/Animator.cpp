/*
 * Advances one named timeline a frame at a time. `play` picks it and shows its pose at 0; each
 * `onUpdate` then moves the time, applies the tracks and runs the cues just passed. Map entries
 * stay put, so `timeline_` survives later `define` calls.
 */
#include "engine/time/Animator.h"

#include <utility>

#include "engine/core/Math.h"
#include "engine/time/Clocks.h"

namespace pellora {

Timeline& Timeline::track(float start, float seconds, Ease ease, std::function<void(float)> apply) {
    tracks_.push_back({start, seconds, ease, std::move(apply), true});
    length_ = std::max(length_, start + seconds);
    return *this;
}

Timeline& Timeline::then(float start, float seconds, Ease ease, std::function<void(float)> apply) {
    // Tracks apply in order, so writing 0 before its start would undo an earlier track on the same
    // property.
    track(start, seconds, ease, std::move(apply)).tracks_.back().holdsBefore = false;
    return *this;
}

Timeline& Timeline::event(float time, Action action) {
    cues_.push_back({time, std::move(action)});
    length_ = std::max(length_, time);
    return *this;
}

Timeline& Timeline::looping() {
    loops_ = true;
    return *this;
}

void Timeline::show(float time) const {
    for (const Track& track : tracks_) {
        // Tested first, so a track of 0 seconds never reaches the division below.
        if (time >= track.start + track.seconds) {
            track.apply(track.ease(1));
        } else if (time >= track.start) {
            track.apply(track.ease((time - track.start) / track.seconds));
        } else if (track.holdsBefore) {
            track.apply(0);
        }
    }
}

Timeline& Animator::define(const std::string& state) {
    return timelines_[state] = {};
}

void Animator::play(const std::string& state) {
    const auto found = timelines_.find(state);
    if (found == timelines_.end()) return logWarning("No animation named {}", state);
    ++generation_;
    timeline_ = &found->second;
    state_ = state;
    time_ = 0;
    // Below 0, so that a cue at time 0 runs on the first update.
    cuedUpTo_ = -1;
    timeline_->show(0);
}

void Animator::stop() {
    ++generation_;
    timeline_ = nullptr;
}

float Animator::lengthOf(const std::string& state) const {
    const auto found = timelines_.find(state);
    return found == timelines_.end() ? 0 : found->second.length();
}

void Animator::onUpdate() {
    if (!timeline_) return;
    const Timeline& timeline = *timeline_;
    time_ += clocks().deltaTime() * speed;
    const bool atEnd = time_ + waitTolerance >= timeline.length_;
    if (atEnd) time_ = timeline.length_;
    timeline.show(time_);

    const int generation = generation_;
    // Cues run in the window (after, time_]: at speed 1, one at 0.02 misses the first frame
    // (0.017) and runs in the second (0.033).
    const float after = std::exchange(cuedUpTo_, time_);
    for (const Timeline::Cue& cue : timeline.cues_) {
        if (cue.time > after && cue.time <= time_) guarded(cue.action);
        // The action called `play` or `stop`, which has already set the fields below. Comparing
        // timelines would miss a replay of the same one.
        if (generation != generation_) return;
    }

    if (!atEnd) return;
    if (timeline.loops_) {
        time_ = 0;
        cuedUpTo_ = -1;
    } else {
        // Cleared before the event, and the name copied, because a listener may call `play`, which
        // sets both.
        timeline_ = nullptr;
        onFinished.raise(std::string(state_));
    }
}

}  // namespace pellora

// Named animations: short timelines written in code.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/Ease.h"

namespace pellora {

/// Tracks and events laid out over seconds of game time. It is as long as its last one.
class Timeline {
public:
    /// From `start` on, `apply` gets the eased progress; before it, 0, unless `start` is marked by `then`.
    Timeline& track(float start, float seconds, Ease ease, std::function<void(float)> apply);
    /// A track that takes a property over from an earlier one, so it keeps still until `start`.
    Timeline& then(float start, float seconds, Ease ease, std::function<void(float)> apply);
    Timeline& event(float time, Action action);
    Timeline& looping();

    float length() const { return length_; }

private:
    friend class Animator;

    struct Track {
        float start;
        float seconds;
        Ease ease;
        std::function<void(float)> apply;
        bool holdsBefore;
    };
    struct Cue {
        float time;
        Action action;
    };

    void show(float time) const;

    std::vector<Track> tracks_;
    std::vector<Cue> cues_;
    float length_ = 0;
    bool loops_ = false;
};

/// Plays one named timeline at a time, while it is enabled and its node is active. Timelines may refer to
/// this node, its components and its children without handles.
class Animator : public Component {
public:
    float speed = 1;
    /// Raised with the state's name when a timeline that does not loop has played to its end.
    Event<const std::string&> onFinished;

    /// Adds an empty state to be filled in. A trigger is a state played by its name.
    Timeline& define(const std::string& state);
    /// Plays from the start, showing the first pose at once. An unknown state is logged and ignored.
    void play(const std::string& state);
    void stop();

    bool playing() const { return timeline_ != nullptr; }
    /// The state played last.
    const std::string& state() const { return state_; }
    /// 0 for an unknown state.
    float lengthOf(const std::string& state) const;

private:
    void onUpdate() override;

    std::map<std::string, Timeline> timelines_;
    const Timeline* timeline_ = nullptr;
    std::string state_;
    float time_ = 0;
    float cuedUpTo_ = -1;
    /// Counts plays and stops, to notice one made by an event.
    int generation_ = 0;
};

}  // namespace pellora

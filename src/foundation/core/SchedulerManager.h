// Keyed actions that run after some seconds, once or again and again.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "engine/time/Sequence.h"

namespace pellora {

struct SchedulerEvents {
    Lifetime owner;
    Action action;
    double intervalInSec = 0;
    /// When it was added, then when it last ran.
    DateTime secCount;
    bool repeat = false;
    bool removeIt = false;
    std::string key;
};

/// Looks at the wall clock once a second of game time, so a delay of d seconds lasts from d to d + 1.
class SchedulerManager : public Component {
public:
    static inline Handle<SchedulerManager> instance;

    /// Replaces any entry with that key; the delay counts from now.
    void addNewEvent(Lifetime owner, Action action, double interval, bool repeatIt, std::string key);
    void removeEvent(std::string_view key);

private:
    void onCreate() override;
    Sequence RunScheduler();
    /// One-shots leave the list here, before they run, so that one may schedule its own key again.
    std::vector<SchedulerEvents> takeDueEvents();

    std::vector<SchedulerEvents> schedulerEventsList;
};

}  // namespace pellora

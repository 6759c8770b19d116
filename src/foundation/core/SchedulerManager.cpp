/*
 * Runs keyed actions from one sequence that wakes after each second of game time and compares the
 * wall clock with each entry's last stamp. Due entries are copied out of the list before an action
 * is called, so an action can add or remove entries without disturbing the loop.
 */
#include "foundation/core/SchedulerManager.h"

#include "engine/core/Log.h"
#include "engine/time/Clocks.h"
#include "foundation/core/Singleton.h"

namespace pellora {

namespace {
void invoke(const SchedulerEvents& event) {
    try {
        // Checked again here because an earlier action of the same batch may have ended the owner.
        if (event.owner.alive()) event.action();
    } catch (...) {
        logInfo("SchedulerManager invoke ex:{}", event.key);
        reportCaughtException();
    }
}
}  // namespace

void SchedulerManager::onCreate() {
    if (!claimInstance(instance, *this)) return;
    node().name = "SchedulerManager";
    startSequence(this, RunScheduler());
}

void SchedulerManager::addNewEvent(Lifetime owner, Action action, double interval, bool repeatIt,
                                   std::string key) {
    removeEvent(key);
    schedulerEventsList.push_back({.owner = std::move(owner),
                                   .action = std::move(action),
                                   .intervalInSec = interval,
                                   .secCount = clocks().now(),
                                   .repeat = repeatIt,
                                   .key = std::move(key)});
}

void SchedulerManager::removeEvent(std::string_view key) {
    std::erase_if(schedulerEventsList, [key](const SchedulerEvents& event) { return event.key == key; });
}

Sequence SchedulerManager::RunScheduler() {
    for (;;) {
        const std::vector<SchedulerEvents> invokeActionList = takeDueEvents();
        for (const SchedulerEvents& event : invokeActionList) invoke(event);
        co_await gameSeconds(1);
    }
}

std::vector<SchedulerEvents> SchedulerManager::takeDueEvents() {
    const DateTime now = clocks().now();
    std::vector<SchedulerEvents> due;
    for (SchedulerEvents& event : schedulerEventsList) {
        // With an interval of 5, an entry stamped 12:00:00 is skipped at 12:00:04 and taken at
        // 12:00:05.
        if (event.secCount.addSeconds(event.intervalInSec) > now) continue;
        // The stamp is the time of this check, so lateness is not made up: after a long pause a
        // repeating entry runs once.
        event.secCount = now;
        event.removeIt = !event.repeat;
        due.push_back(event);
    }
    std::erase_if(schedulerEventsList,
                  [](const SchedulerEvents& event) { return event.removeIt || !event.owner.alive(); });
    return due;
}

}  // namespace pellora

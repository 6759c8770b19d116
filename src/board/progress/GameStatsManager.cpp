/*
 * Keeps one counter per `TimeStatsType` in `timeStatsDict`, each made of finished seconds and,
 * while it runs, the moment of its last start. Reading adds the two, and stopping folds the
 * running stretch into the finished seconds. Going to the background or quitting stops the
 * counters and then saves them, while coming back starts those that stand still. A save writes
 * finished seconds only, so a counter must be stopped first for its latest stretch to be stored.
 */
#include "board/progress/GameStatsManager.h"

#include "engine/time/Clocks.h"
#include "foundation/json/Json.h"
#include "foundation/json/StoredJson.h"
#include "foundation/scenes/SceneLoadingManager.h"
#include "platform/storage/Preferences.h"

namespace pellora {
namespace {

constexpr std::string_view statsKey = "GameStatsManager.TimeStats";

struct StoredCounter {
    TimeStatsType type = TimeStatsType::GamePlayTime;
    float totalTime = 0;
    bool isRunning = false;

    static constexpr std::string_view entryKey = "type";

    RECORD_FIELDS(type, totalTime, isRunning)
};

struct StoredCounters {
    std::vector<StoredCounter> stats;

    RECORD_FIELDS(stats)
};

}  // namespace

float GameStatsManager::TimeStats::seconds() const {
    // With 40 finished seconds and a start 12 seconds ago the result is 52. If the clock now reads
    // earlier than the start, it stays 40.
    if (!lastStartTime) return totalTime;
    // The wall clock may have been set back since the start.
    const double elapsed = std::max((clocks().now() - *lastStartTime).totalSeconds(), 0.0);
    return totalTime + static_cast<float>(elapsed);
}

void GameStatsManager::TimeStats::stop() {
    // The sum needs `lastStartTime`, so it comes before the reset. Stopping a stopped counter
    // changes nothing, which lets `onQuit` follow a pause.
    totalTime = seconds();
    lastStartTime.reset();
}

void GameStatsManager::StartTimeStat(const std::vector<TimeStatsType>& types) {
    for (const TimeStatsType type : types) timeStatsDict[type].lastStartTime = clocks().now();
}

void GameStatsManager::EndTimeStat(const std::vector<TimeStatsType>& types) {
    for (const TimeStatsType type : types) {
        // The lookup by `[]` would create a missing counter.
        if (!timeStatsDict.contains(type)) continue;
        timeStatsDict[type].stop();
        save();
    }
}

void GameStatsManager::ResetTimeStat(const std::vector<TimeStatsType>& types) {
    for (const TimeStatsType type : types) {
        if (!timeStatsDict.contains(type)) continue;
        timeStatsDict[type] = {0, clocks().now()};
        save();
    }
}

void GameStatsManager::PauseAllRunningStats() {
    for (auto& [type, counter] : timeStatsDict) counter.stop();
}

void GameStatsManager::ResumeAllPausedStats() {
    for (auto& [type, counter] : timeStatsDict) {
        // A counter that still runs keeps its start, or the seconds since then would be lost.
        if (!counter.lastStartTime) counter.lastStartTime = clocks().now();
    }
}

float GameStatsManager::GetTotalTime(TimeStatsType type) const {
    if (shownScene() != SceneName::GamePlay || !timeStatsDict.contains(type)) return 0;
    return timeStatsDict.at(type).seconds();
}

void GameStatsManager::onCreate() {
    Singleton::onCreate();
    load();
}

void GameStatsManager::onPause(bool paused) {
    if (!paused) return ResumeAllPausedStats();
    PauseAllRunningStats();
    save();
}

void GameStatsManager::onQuit() {
    onPause(true);
}

void GameStatsManager::load() {
    const auto stored =
        readStored<StoredCounters>(platform::prefs().getString(statsKey), statsKey, JsonMatch::Exact);
    // With nothing readable the map stays empty, and `GetTotalTime` gives 0 until a counter is
    // started.
    if (!stored) return;
    // The moment of the start is not stored, so a counter that was running loads stopped too.
    for (const StoredCounter& counter : stored->stats) timeStatsDict[counter.type] = {counter.totalTime, {}};
}

void GameStatsManager::save() const {
    StoredCounters stored;
    for (const auto& [type, counter] : timeStatsDict) {
        stored.stats.push_back({type, counter.totalTime, counter.lastStartTime.has_value()});
    }
    platform::prefs().setString(statsKey, toJson(stored));
    platform::prefs().flush();
}

}  // namespace pellora

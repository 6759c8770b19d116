// Counts play time on the wall clock, across pauses and restarts of the app.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/time/DateTime.h"
#include "foundation/core/Singleton.h"

namespace pellora {

/// The time spent in the current game, and the time since its last score milestone.
enum class TimeStatsType { GamePlayTime, MilestoneTime };

/// The counters stop while the app is in the background.
class GameStatsManager : public Singleton<GameStatsManager> {
public:
    GameStatsManager() : Singleton(true) {}

    /// Makes missing counters. One that runs already loses the seconds since its last start.
    void StartTimeStat(const std::vector<TimeStatsType>& types);
    /// Stops them and saves.
    void EndTimeStat(const std::vector<TimeStatsType>& types);
    /// Those that exist run on from zero, and are saved.
    void ResetTimeStat(const std::vector<TimeStatsType>& types);

    void PauseAllRunningStats();
    /// Also those that were ended, or loaded and not started since.
    void ResumeAllPausedStats();

    /// Seconds; 0 while the gameplay panel is not the one shown.
    float GetTotalTime(TimeStatsType type) const;

private:
    struct TimeStats {
        /// Seconds up to the last stop.
        float totalTime = 0;
        /// Set while it runs.
        std::optional<DateTime> lastStartTime;

        float seconds() const;
        void stop();
    };

    void onCreate() override;
    void onPause(bool paused) override;
    void onQuit() override;

    void load();
    void save() const;

    std::map<TimeStatsType, TimeStats> timeStatsDict;
};

}  // namespace pellora

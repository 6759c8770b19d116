// Captures the engine's log in a file and in memory, and prepares it for the viewer.
#pragma once

#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "foundation/core/Singleton.h"

namespace pellora {

/// A record is the type's name, "#&", the message, a line break and the call stack (not for "Log"), and "|?".
/// Enabling it turns the last run's file into the previous one. Without a file it goes on in memory.
class ConsoleLogManager : public Singleton<ConsoleLogManager> {
public:
    ConsoleLogManager() : Singleton(true) {}

    const std::filesystem::path& CurrentFileName() const { return currentFileName; }
    const std::filesystem::path& PreviousFileName() const { return previousFileName; }

    /// Keeps the latest few of these lines, even while the engine's log is off.
    void AddSpecialLog(const std::string& text);
    /// Newest first.
    std::string GetSpecialLog() const;

    // These give one record a line, with colour tags. An empty `text` stands for this run's records; a
    // selection that matches nothing is empty.

    std::string GetFormatedText(std::string_view text = {}) const;
    std::string GetFormatedText(LogLevel type) const;
    /// Errors and exceptions.
    std::string GetFormatedError(std::string_view text = {}) const;
    /// Case matters.
    std::string GetFormatedSearch(std::string_view key) const;
    std::string GetCurrentLog() const { return GetFormatedError(); }
    std::string GetPreviouseLog() const;

private:
    void onEnable() override;
    void onDisable() override { listener_.reset(); }

    void startNewFile();
    /// Runs on the thread that logs.
    void capture(LogLevel type, std::string_view message);
    std::string recordsOr(std::string_view text) const;

    std::filesystem::path currentFileName;
    std::filesystem::path previousFileName;
    std::deque<std::string> specialLogsData;

    /// Guards `logStringBuilder`.
    mutable std::mutex mutex_;
    std::string logStringBuilder;
    std::ofstream fileStream;
    /// Last, so that it stops before what it writes to goes.
    std::optional<LogListener> listener_;
};

}  // namespace pellora

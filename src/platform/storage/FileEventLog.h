// The event log as a file with one JSON object on each line.
#pragma once

#include <cstdint>

#include "platform/storage/EventLog.h"

namespace pellora::platform {

class FileEventLog : public EventLog {
public:
    static constexpr const char* fileName = "events.jsonl";
    /// Where the file goes when it reaches `sizeLimit` bytes.
    static constexpr const char* olderFileName = "events.1.jsonl";
    static constexpr std::uintmax_t sizeLimit = 2 << 20;
    /// The room on the disk that the log leaves to the player's progress: a save needs its own size again to
    /// be replaced. Lines that would eat into it are dropped.
    static constexpr std::uintmax_t keptFreeBytes = 1 << 20;

    FileEventLog();

    void record(std::string_view service, std::string_view name, const nlohmann::json& params) override;

private:
    std::uintmax_t size_;
};

}  // namespace pellora::platform

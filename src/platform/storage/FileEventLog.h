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

    FileEventLog();

    void record(std::string_view service, std::string_view name, const nlohmann::json& params) override;

private:
    std::uintmax_t size_;
};

}  // namespace pellora::platform

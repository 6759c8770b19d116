#include "platform/storage/FileEventLog.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/storage/Files.h"

namespace pellora::platform {

namespace {
/// Bytes that are not UTF-8 become U+FFFD.
std::string jsonText(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

FileEventLog::FileEventLog() : size_(files().size(fileName)) {}

void FileEventLog::record(std::string_view service, std::string_view name, const nlohmann::json& params) {
    std::string line = fmt::format("{{\"service\":{},\"name\":{},\"params\":{}}}\n", jsonText(service),
                                   jsonText(name), params.is_null() ? "{}" : jsonText(params));
    if (size_ + line.size() > sizeLimit) {
        files().rename(fileName, olderFileName);
        size_ = 0;
    }
    size_ += line.size();
    files().append(fileName, std::move(line));
}

}  // namespace pellora::platform

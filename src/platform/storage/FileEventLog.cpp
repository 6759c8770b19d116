#include "platform/storage/FileEventLog.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/statvfs.h>

#include "engine/core/Log.h"
#include "platform/storage/Files.h"

namespace pellora::platform {

namespace {
/// Bytes that are not UTF-8 become U+FFFD.
std::string jsonText(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// True unless the disk is known to have less than that much room.
bool hasRoom(const std::filesystem::path& file, std::uintmax_t bytes) {
    struct statvfs disk {};
    if (::statvfs(file.parent_path().c_str(), &disk) != 0) return true;
    return std::uintmax_t{disk.f_bavail} * disk.f_frsize >= bytes;
}
}  // namespace

namespace {
/// A pipe or a device in the log's place would take every line, or hold the writer.
std::uintmax_t sizeOfRegularLog() {
    std::error_code error;
    const std::filesystem::file_status status =
        std::filesystem::status(files().path(FileEventLog::fileName), error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        logWarning("{} is not a regular file and is kept aside", FileEventLog::fileName);
        files().keepAside(FileEventLog::fileName);
        return 0;
    }
    return files().size(FileEventLog::fileName);
}
}  // namespace

FileEventLog::FileEventLog() : size_(sizeOfRegularLog()) {}

void FileEventLog::record(std::string_view service, std::string_view name, const nlohmann::json& params) {
    std::string line = fmt::format("{{\"service\":{},\"name\":{},\"params\":{}}}\n", jsonText(service),
                                   jsonText(name), params.is_null() ? "{}" : jsonText(params));
    if (!hasRoom(files().path(fileName), keptFreeBytes + line.size())) return;
    if (size_ + line.size() > sizeLimit) {
        files().rename(fileName, olderFileName);
        size_ = 0;
    }
    size_ += line.size();
    files().append(fileName, std::move(line));
}

}  // namespace pellora::platform

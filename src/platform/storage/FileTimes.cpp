/*
 * Reads a file's modification and access times with `stat` and converts them from Unix seconds.
 */
#include "platform/storage/FileTimes.h"

#include <sys/stat.h>

#include "platform/storage/Files.h"

namespace pellora::platform {

std::optional<FileTimes> fileTimes(const std::string& name) {
    struct stat status {};
    // `exists` comes first because it waits for the file's queued changes, which `stat` alone
    // would miss.
    if (!files().exists(name) || ::stat(files().path(name).c_str(), &status) != 0) return std::nullopt;
    const auto dateOf = [](time_t time) {
        return DateTime::unixEpoch().addSeconds(static_cast<double>(time));
    };
    return FileTimes{.written = dateOf(status.st_mtime), .accessed = dateOf(status.st_atime)};
}

}  // namespace pellora::platform

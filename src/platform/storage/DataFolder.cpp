#include "platform/storage/DataFolder.h"

#include <cerrno>
#include <cstdlib>

#include <fmt/core.h>
#include <sys/file.h>

#include "platform/Platform.h"

namespace pellora::platform {

namespace fs = std::filesystem;

namespace {

StartError unusable(const fs::path& folder, std::error_code error = {errno, std::generic_category()}) {
    return StartError(
        fmt::format("Cannot write to the data folder {}: {}", folder.string(), error.message()));
}

fs::path defaultFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "pellora";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local/share/pellora";
    throw StartError("There is no home folder to keep the game's data in: name one with --data-dir");
}

fs::path created(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw unusable(folder, error);
    return fs::absolute(folder).lexically_normal();
}

}  // namespace

DataFolder::DataFolder(const fs::path& wanted)
    : path_(created(wanted.empty() ? defaultFolder() : wanted)), lock_(path_, O_RDONLY | O_DIRECTORY) {
    if (!lock_) throw unusable(path_);
    // Other failures mean a file system without locks, which is no reason not to play.
    if (::flock(lock_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw StartError(fmt::format("Pellora is already running with the data folder {}", path_.string()));
    }
}

void DataFolder::requireWritable() const {
    // Only trying tells: the permission bits say nothing for root or on a special file system.
    const fs::path trial = path_ / ".write-test";
    if (!Descriptor(trial, O_WRONLY | O_CREAT)) throw unusable(path_);
    ::unlink(trial.c_str());
}

}  // namespace pellora::platform

#include "platform/storage/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <sys/file.h>

#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/storage/Files.h"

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

/// The folder and what is in its sub-folders, but not those sub-folders' own contents.
template <class Visit>
void forEachEntry(const fs::path& folder, const Visit& visit) {
    std::error_code ignored;
    for (fs::recursive_directory_iterator entry(folder, ignored), end; entry != end;
         entry.increment(ignored)) {
        if (entry.depth() > 0) entry.disable_recursion_pending();
        visit(entry->path());
    }
}

/// A folder in a draft's place would block every write of its file. It may hold someone's files, so it is
/// renamed rather than deleted.
void moveAside(const fs::path& folder) {
    std::error_code error;
    for (int copy = 0; copy < 100; ++copy) {
        const std::string number = copy == 0 ? "" : "." + std::to_string(copy);
        const fs::path aside = folder.string() + Files::damagedSuffix + number;
        if (fs::exists(fs::symlink_status(aside, error))) continue;
        fs::rename(folder, aside, error);
        if (!error) {
            logWarning("{} was in the way of a draft and is kept aside as {}", folder.string(),
                       aside.string());
            return;
        }
    }
    logWarning("Cannot move {} out of the way of its file's writes: {}", folder.string(), error.message());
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

void DataFolder::requireReadable() const {
    forEachEntry(path_, [](const fs::path& entry) {
        std::error_code error;
        const fs::file_status status = fs::status(entry, error);
        const bool folder = fs::is_directory(status);
        if (!folder && !fs::is_regular_file(status)) return;
        // A pipe or a device must not be opened here: that is left to the readers, which never wait.
        if (Descriptor(entry, O_RDONLY | O_NONBLOCK | O_NOCTTY | (folder ? O_DIRECTORY : 0))) return;
        if (errno != EACCES && errno != EPERM) return;
        throw StartError(
            fmt::format("Cannot read {}: {}", entry.string(), std::generic_category().message(errno)));
    });
}

void DataFolder::removeLeftovers() const {
    // Gathered first: moving a folder aside while the walk is inside it would lose the walk's place.
    std::vector<fs::path> drafts;
    forEachEntry(path_, [&](const fs::path& entry) {
        if (entry.extension() == ".tmp") drafts.push_back(entry);
    });
    for (const fs::path& draft : drafts) {
        std::error_code ignored;
        if (fs::is_directory(fs::symlink_status(draft, ignored))) {
            moveAside(draft);
        } else {
            fs::remove(draft, ignored);
        }
    }
}

}  // namespace pellora::platform

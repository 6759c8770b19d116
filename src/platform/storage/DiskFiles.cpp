/*
 * Carries out changes to the data folder on one writer thread and answers queries on the caller's
 * thread. A change resolves its name, counts its paths in `queued_` and hands a job to the writer;
 * the job does the work through `attempt` and counts the paths down again. A query goes through
 * `settled`, which drains the writer first if its path is still counted. `mutex_` guards only
 * those counts. Whole files are replaced by way of a synced draft, while logs are appended in
 * place.
 */
#include "platform/storage/DiskFiles.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fmt/core.h>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "platform/storage/Descriptor.h"

namespace pellora::platform {

namespace fs = std::filesystem;

namespace {

void require(bool succeeded) {
    // Reads `errno`, so it must directly follow the call that it checks.
    if (!succeeded) throw std::system_error(errno, std::generic_category());
}

void requireRegular(const Descriptor& file) {
    struct stat facts {};
    require(::fstat(file.number(), &facts) == 0);
    if (!S_ISREG(facts.st_mode)) throw std::runtime_error("it is not a regular file");
}

void writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.number(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        require(written >= 0);
        // A write may take fewer bytes than it was given, so the loop goes on with the rest.
        bytes.remove_prefix(written);
    }
}

void replaceFile(const fs::path& file, std::string_view content) {
    fs::create_directories(file.parent_path());
    // The draft lies in the same folder as the file, hence normally on the same file system, where
    // a rename replaces the file in one step.
    const fs::path draft = file.string() + ".tmp";
    try {
        // A pipe in the way fails at once instead of holding the writer for good.
        const Descriptor out(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY);
        require(bool(out));
        requireRegular(out);
        writeAll(out, content);
        // Synced before the rename: otherwise a power cut could leave the new name on content that
        // never reached the disk.
        require(::fsync(out.number()) == 0);
        fs::rename(draft, file);
    } catch (const std::exception&) {
        ::unlink(draft.c_str());
        throw;
    }
    // The new name survives a power cut only once the folder is synced too.
    if (const Descriptor folder(file.parent_path(), O_RDONLY); folder) ::fsync(folder.number());
}

void appendToFile(const fs::path& file, std::string_view text) {
    const Descriptor out(file, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY);
    require(bool(out));
    requireRegular(out);
    // The length to cut back to if the write fails. When a log has 500 bytes and only 30 of 80 new
    // ones fit, it ends at 500 again.
    const off_t end = ::lseek(out.number(), 0, SEEK_END);
    try {
        writeAll(out, text);
    } catch (const std::system_error&) {
        // Half a record would spoil the next one as well.
        require(::ftruncate(out.number(), end) == 0);
        throw;
    }
}

}  // namespace

FileContent loadFile(const fs::path& file, std::uintmax_t limit) {
    using Status = FileContent::Status;
    const auto failure = [](Status status, int error) {
        return FileContent{.status = status, .reason = std::generic_category().message(error)};
    };
    // Without O_NONBLOCK a pipe would hold the game until something writes to it.
    const Descriptor in(file, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!in) {
        // ENOTDIR means that a parent in the path is a file, so the file cannot exist either. The
        // default `FileContent` has the status Missing.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return failure(errno == EACCES || errno == EPERM ? Status::Refused : Status::Unfit, errno);
    }
    struct stat facts {};
    if (::fstat(in.number(), &facts) != 0) return failure(Status::Unfit, errno);
    // A folder can be opened for reading, so it gets this far and is turned down here.
    if (!S_ISREG(facts.st_mode)) return {.status = Status::Unfit, .reason = "it is not a regular file"};
    const auto tooLarge = [limit] {
        return FileContent{.status = Status::Unfit,
                           .reason = fmt::format("it is larger than {} bytes", limit)};
    };
    // A file of exactly `limit` bytes still passes, here and in the loop below.
    if (static_cast<std::uintmax_t>(facts.st_size) > limit) return tooLarge();

    FileContent content{.status = Status::Read};
    char block[1 << 16];
    for (;;) {
        const ssize_t count = ::read(in.number(), block, sizeof block);
        if (count == 0) return content;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return failure(Status::Unfit, errno);
        // It may have grown since it was measured.
        if (content.bytes.size() + count > limit) return tooLarge();
        content.bytes.append(block, count);
    }
}

std::optional<std::string> readFile(const fs::path& file) {
    FileContent content = loadFile(file);
    return content.read() ? std::optional(std::move(content.bytes)) : std::nullopt;
}

fs::path DiskFiles::path(const std::string& name) const {
    // Normalised first, so that dots inside the name cannot hide a way out: "Images/../../x"
    // becomes "../x" and is refused, while "Images/../x" becomes "x" and is accepted.
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        throw std::invalid_argument("Not a name in the data folder: " + name);
    }
    return folder_ / relative;
}

bool DiskFiles::exists(const std::string& name) {
    std::error_code ignored;
    return fs::exists(settled(name), ignored);
}

std::uintmax_t DiskFiles::size(const std::string& name) {
    std::error_code error;
    const std::uintmax_t bytes = fs::file_size(settled(name), error);
    // On an error `file_size` gives the largest possible number, which must not reach the caller
    // as a size.
    return error ? 0 : bytes;
}

FileContent DiskFiles::load(const std::string& name, std::uintmax_t limit) {
    return loadFile(settled(name), limit);
}

std::vector<std::string> DiskFiles::list(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(settled(folder), ignored)) {
        // The given folder is put back in front, so each name can be passed straight to `read` or
        // `remove`.
        if (entry.is_regular_file(ignored)) names.push_back(fs::path(folder) / entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

void DiskFiles::writeWith(const std::string& name, Serialiser serialise, Lifetime owner, Done done) {
    const fs::path file = path(name);
    // `serialise` runs on the writer thread and before `replaceFile` opens the draft, so if it
    // throws, nothing on the disk has been touched.
    auto work = [file, serialise = std::move(serialise)] { replaceFile(file, serialise()); };
    change({file}, std::move(work), std::move(owner), std::move(done));
}

void DiskFiles::append(const std::string& name, std::string text) {
    const fs::path file = path(name);
    change({file}, [file, text = std::move(text)] { appendToFile(file, text); });
}

void DiskFiles::remove(const std::string& name) {
    const fs::path file = path(name);
    change({file}, [file] { fs::remove(file); });
}

void DiskFiles::rename(const std::string& name, const std::string& newName) {
    const fs::path from = path(name);
    const fs::path to = path(newName);
    // Both names are counted, so a query for either waits for the rename. A failure is noted under
    // the old name only.
    change({from, to}, [from, to] {
        if (fs::exists(from)) fs::rename(from, to);
    });
}

void DiskFiles::change(Paths paths, Action work, Lifetime owner, Done done) {
    // Counted before the job is queued, so the job cannot count down first, and a query made right
    // after this call already sees the change.
    countQueued(paths, +1);
    auto job = [this, paths = std::move(paths), work = std::move(work)] {
        // `attempt` turns the work's exceptions into a result, so the count below still goes down
        // after a failure. Otherwise queries for these paths would go on draining the writer each
        // time.
        const Written written = attempt(paths.front(), work);
        countQueued(paths, -1);
        return written;
    };
    if (done) {
        writer_.run(std::move(owner), std::move(job), std::move(done));
    } else {
        writer_.run(std::move(job));
    }
}

Files::Written DiskFiles::attempt(const fs::path& file, const Action& work) {
    try {
        work();
        // A success clears the mark, so a later failure of the same file is logged again.
        failing_.erase(file);
        return {};
    } catch (const std::exception& error) {
        // Once is enough, and the warning may itself be on its way to this very file.
        if (failing_.insert(file).second) logWarning("Cannot write {}: {}", file.string(), error.what());
        return {writeTroubleOf(error)};
    }
}

void DiskFiles::countQueued(const Paths& paths, int step) {
    const std::lock_guard lock(mutex_);
    for (const fs::path& file : paths) {
        // The parent folder is counted too, so that `list` waits for changes inside it: removing
        // "inbox/a.json" holds up `list("inbox")`. A rename within one folder counts that folder
        // twice, and the same loop takes both off again.
        for (const fs::path& changed : {file, file.parent_path()}) {
            if ((queued_[changed] += step) == 0) queued_.erase(changed);
        }
    }
}

fs::path DiskFiles::settled(const std::string& name) {
    fs::path file = path(name);
    std::unique_lock lock(mutex_);
    const bool queued = queued_.contains(file);
    // Released before draining, because the writer's jobs need this mutex to count down. Holding
    // it here would leave both threads waiting for each other.
    lock.unlock();
    // This waits for the whole queue, not only for the changes to this file.
    if (queued) drain();
    return file;
}

}  // namespace pellora::platform

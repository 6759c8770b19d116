// The files of the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Port.h"
#include "platform/storage/WriteTrouble.h"

namespace pellora::platform {

/// What reading a whole file found.
struct FileContent {
    enum class Status {
        Read,
        Missing,
        /// It is there, but this user may not read it. That is no damage: the file is to be left alone.
        Refused,
        /// Not a regular file (a folder, a pipe, a device), larger than the limit, or failing to read.
        Unfit,
    };

    Status status = Status::Missing;
    std::string bytes;
    /// Why it was refused or is unfit, for a line of the log.
    std::string reason;

    bool read() const { return status == Status::Read; }
};

/// Names are relative to the data folder ("gamedata.sav", "Images/7.jpg"); one that would leave it throws
/// `std::invalid_argument`. Changes return at once and are carried out in order on one writer thread, all
/// of them before the app ends. A query first waits for the changes queued for its file, so it sees them.
class Files {
public:
    /// Makes a file's content. It runs on the writer thread, so it works on its own copy of the data.
    using Serialiser = std::function<std::string()>;
    /// Whether a change reached the disk, and if not, why. It reads as true when it did.
    struct Written {
        std::optional<WriteTrouble> trouble;

        operator bool() const { return !trouble; }
    };
    /// Told on the main thread whether the new content is on the disk.
    using Done = std::function<void(Written written)>;

    virtual ~Files() = default;

    virtual std::filesystem::path path(const std::string& name) const = 0;

    virtual bool exists(const std::string& name) = 0;
    /// In bytes; 0 for a missing file.
    virtual std::uintmax_t size(const std::string& name) = 0;
    /// Opened without waiting on a pipe or a device, and read only if it is a regular file of at most
    /// `limit` bytes.
    virtual FileContent load(const std::string& name, std::uintmax_t limit = largestFile) = 0;
    /// None if the file is missing or `load` cannot read it.
    std::optional<std::string> read(const std::string& name) {
        FileContent content = load(name);
        return content.read() ? std::optional(std::move(content.bytes)) : std::nullopt;
    }
    /// The names of the files in a sub-folder ("inbox/a.json"), sorted.
    virtual std::vector<std::string> list(const std::string& folder) = 0;

    /// Replaces the whole file, making its folder if need be. A failure or a kill leaves the old content.
    virtual void writeWith(const std::string& name, Serialiser serialise, Lifetime owner = {},
                           Done done = {}) = 0;
    void write(const std::string& name, std::string content, Lifetime owner = {}, Done done = {}) {
        auto handOver = [content = std::move(content)]() mutable { return std::move(content); };
        writeWith(name, std::move(handOver), std::move(owner), std::move(done));
    }

    /// For logs: not synced to the disk, and callable from any thread.
    virtual void append(const std::string& name, std::string text) = 0;

    /// These three do nothing for a missing file. A file that has the new name is replaced.
    virtual void remove(const std::string& name) = 0;
    virtual void rename(const std::string& name, const std::string& newName) = 0;
    void keepAside(const std::string& name) { rename(name, name + damagedSuffix); }

    /// Blocks until every change so far has been carried out.
    virtual void drain() = 0;

    static constexpr const char* damagedSuffix = ".damaged";
    /// What a save or a store may hold, in bytes.
    static constexpr std::uintmax_t largestFile = std::uintmax_t{64} << 20;
};

inline Files& files() {
    return port<Files>();
}

}  // namespace pellora::platform

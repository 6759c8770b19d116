// The data folder's files on the disk, changed by one writer thread.
#pragma once

#include <map>
#include <mutex>
#include <set>

#include "engine/core/Worker.h"
#include "platform/storage/Files.h"

namespace pellora::platform {

/// Any file's whole content, read at once, as `Files::load` reads it.
FileContent loadFile(const std::filesystem::path& file, std::uintmax_t limit = Files::largestFile);
/// None unless `loadFile` reads it.
std::optional<std::string> readFile(const std::filesystem::path& file);

class DiskFiles : public Files {
public:
    explicit DiskFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path path(const std::string& name) const override;
    bool exists(const std::string& name) override;
    std::uintmax_t size(const std::string& name) override;
    FileContent load(const std::string& name, std::uintmax_t limit) override;
    std::vector<std::string> list(const std::string& folder) override;

    void writeWith(const std::string& name, Serialiser serialise, Lifetime owner, Done done) override;
    void append(const std::string& name, std::string text) override;
    void remove(const std::string& name) override;
    void rename(const std::string& name, const std::string& newName) override;
    void drain() override { writer_.wait(); }

private:
    using Paths = std::vector<std::filesystem::path>;

    /// Queues `work`, which changes the files at `paths` and throws if it cannot.
    void change(Paths paths, Action work, Lifetime owner = {}, Done done = {});
    Written attempt(const std::filesystem::path& file, const Action& work);
    void countQueued(const Paths& paths, int step);
    /// The file's path, once no change to it is queued any more.
    std::filesystem::path settled(const std::string& name);

    std::filesystem::path folder_;
    std::mutex mutex_;
    std::map<std::filesystem::path, int> queued_;
    /// Files whose last change failed. Only the writer thread uses it.
    std::set<std::filesystem::path> failing_;
    Worker writer_{Worker::AtEnd::Finish};
};

}  // namespace pellora::platform

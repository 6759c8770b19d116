// The folder that holds everything the game stores, locked against a second copy of the game.
#pragma once

#include <filesystem>

#include "platform/storage/Descriptor.h"

namespace pellora::platform {

/// The lock is on the folder itself, so it leaves no file behind and ends with the process, however that
/// ends. Every failure is a `StartError`.
class DataFolder {
public:
    /// Empty means the user's default folder.
    explicit DataFolder(const std::filesystem::path& wanted);

    const std::filesystem::path& path() const { return path_; }
    void requireWritable() const;

private:
    std::filesystem::path path_;
    Descriptor lock_;
};

}  // namespace pellora::platform

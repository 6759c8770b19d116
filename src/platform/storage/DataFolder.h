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
    /// Every file and sub-folder, one level down, must be readable by this user: a file that is not could
    /// only be replaced, and so lost. What is not a regular file is left to the reader, which keeps it aside.
    void requireReadable() const;
    /// Deletes the drafts of writes that a kill cut short ("gamedata.sav.tmp"), one level down, and whatever
    /// else is in a draft's place; a folder there is kept aside as "gamedata.sav.tmp.damaged".
    void removeLeftovers() const;

private:
    std::filesystem::path path_;
    Descriptor lock_;
};

}  // namespace pellora::platform

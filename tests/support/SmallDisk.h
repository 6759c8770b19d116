// A small file system of its own over a folder, which a test can fill, empty and make read-only.
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace pellora {

/// A tmpfs mounted over `folder` while it lasts, hiding what the folder held. Mounting needs root: check
/// `mounted()` and skip the test without it. Forked processes share it.
class SmallDisk {
public:
    SmallDisk(std::filesystem::path folder, std::uintmax_t bytes) : folder_(std::move(folder)) {
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        mounted_ = ::mount("pellora-test", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
        error_ = mounted_ ? 0 : errno;
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    /// Detached, since a process that the test killed may still hold a file open there.
    ~SmallDisk() {
        if (!mounted_) return;
        setReadOnly(false);
        ::umount2(folder_.c_str(), MNT_DETACH);
    }

    bool mounted() const { return mounted_; }
    std::string whyNot() const { return std::string("cannot mount a tmpfs: ") + std::strerror(error_); }

    std::uintmax_t freeBytes() const {
        struct statvfs disk {};
        ::statvfs(folder_.c_str(), &disk);
        return std::uintmax_t{disk.f_bavail} * disk.f_frsize;
    }

    /// Takes up all the room but about `bytes`, in a file of the test's own; 0 fills the disk.
    void leave(std::uintmax_t bytes) {
        makeRoom();
        const int file = ::open(ballastPath().c_str(), O_WRONLY | O_CREAT, 0644);
        // Block by block, since the file system keeps some room for itself.
        const std::string block(4096, 'b');
        while (freeBytes() > bytes && ::write(file, block.data(), block.size()) > 0) {
        }
        ::close(file);
    }
    void makeRoom() { std::filesystem::remove(ballastPath()); }

    /// Files that are open for writing stay so; a new one cannot be made. Mounted anew over the same tmpfs
    /// for that, since the kernel refuses to make a file system with open files read-only.
    void setReadOnly(bool readOnly) {
        if (readOnly == readOnly_) return;
        if (readOnly) {
            ::mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr);
            ::mount(nullptr, folder_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr);
        } else {
            ::umount2(folder_.c_str(), MNT_DETACH);
        }
        readOnly_ = readOnly;
    }

private:
    std::filesystem::path ballastPath() const { return folder_ / ".ballast"; }

    std::filesystem::path folder_;
    bool mounted_ = false;
    bool readOnly_ = false;
    int error_ = 0;
};

}  // namespace pellora

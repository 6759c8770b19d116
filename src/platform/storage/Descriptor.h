// An open file descriptor that closes itself.
#pragma once

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace pellora::platform {

/// Programs that the game starts do not inherit it. When opening fails it is false, and `errno` says why.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags)
        : number_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (*this) ::close(number_);
    }

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

}  // namespace pellora::platform

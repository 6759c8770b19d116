#include "engine/core/Assets.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace pellora {

/// Listed when the build is configured.
extern const std::span<const std::string_view> assetFiles;

namespace {
/// `assets/` beside the program in a build folder; else the installed copy, found from the program's own
/// place so that an install tree still works after it is moved.
std::filesystem::path findAssets() {
    namespace fs = std::filesystem;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    if (std::error_code unreadable; fs::is_directory(programFolder / "assets", unreadable)) {
        return programFolder / "assets";
    }
    return (programFolder / PELLORA_INSTALLED_ASSETS).lexically_normal();
}
}  // namespace

std::string assetPath(std::string_view name) {
    static const std::filesystem::path folder = findAssets();
    return folder / name;
}

std::string readAsset(std::string_view name) {
    const std::string path = assetPath(name);
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void requireAssets() {
    for (const std::string_view name : assetFiles) {
        const std::string path = assetPath(name);
        // Non-blocking, so that a pipe put in a file's place cannot hold up the start.
        const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (file < 0) {
            throw std::runtime_error("Cannot read " + path + ": " + std::generic_category().message(errno));
        }
        ::close(file);
    }
}

}  // namespace pellora

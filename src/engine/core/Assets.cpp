#include "engine/core/Assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pellora {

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

}  // namespace pellora

#include "engine/core/Assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pellora {

std::string assetPath(std::string_view name) {
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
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

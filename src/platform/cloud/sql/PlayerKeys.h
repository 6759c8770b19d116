// Each player's secret for the shared server.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace pellora::platform {

/// In the data folder.
inline constexpr const char* playerKeysFile = "cloud-keys.json";

/// Kept in a file of the data folder that only its owner may read, so a copied data folder plays on as the
/// same player. The server keeps only a hash of each secret. Used by one thread at a time.
class PlayerKeys {
public:
    explicit PlayerKeys(std::filesystem::path file) : file_(std::move(file)) {}

    /// The first time a player needs one, the secret is made and on the disk before this returns. Throws if
    /// it cannot be kept.
    std::string secretOf(const std::string& userId);

private:
    void load();
    void save() const;

    std::filesystem::path file_;
    std::optional<std::map<std::string, std::string>> secrets_;
};

}  // namespace pellora::platform

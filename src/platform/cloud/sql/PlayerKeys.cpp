/*
 * Keeps a map from player ids to secrets, which is loaded from a JSON file at the first lookup and
 * written back whole when a player is added. A save writes a second file beside the first and
 * renames it into place, so an interrupted save leaves the earlier keys readable. A file that
 * exists but cannot be read makes lookups throw; it does not count as empty, because new secrets
 * would not match the claimed ids.
 */
#include "platform/cloud/sql/PlayerKeys.h"

#include <stdexcept>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "platform/RandomToken.h"
#include "platform/storage/Descriptor.h"
#include "platform/storage/JsonValue.h"

namespace pellora::platform {

namespace {

namespace fs = std::filesystem;

/// An entry takes about a hundred bytes: far more players than one device has.
constexpr std::uintmax_t longestFile = 64 << 10;
constexpr mode_t ownerOnly = S_IRUSR | S_IWUSR;

[[noreturn]] void cannotKeep(const fs::path& file) {
    throw std::runtime_error("The player's key cannot be kept in " + file.filename().string());
}

std::optional<std::string> readSmallFile(const fs::path& file) {
    // `O_NOFOLLOW` refuses a symbolic link, and `O_NONBLOCK` keeps a named pipe from holding up
    // the open. The checks then look at the open descriptor, so they concern the very file that is
    // read.
    const Descriptor input(file, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    struct stat status {};
    if (!input || fstat(input.number(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) > longestFile) {
        return std::nullopt;
    }
    // A copied data folder may have lost the file's mode.
    if ((status.st_mode & 0777) != ownerOnly) fchmod(input.number(), ownerOnly);

    std::string content(static_cast<size_t>(status.st_size), '\0');
    size_t done = 0;
    // A read may give less than was asked for. An end before the expected size counts as a
    // failure, so half a file is not parsed.
    while (done < content.size()) {
        const ssize_t got = read(input.number(), content.data() + done, content.size() - done);
        if (got <= 0) return std::nullopt;
        done += static_cast<size_t>(got);
    }
    return content;
}

}  // namespace

std::string PlayerKeys::secretOf(const std::string& userId) {
    if (!secrets_) load();
    if (const auto known = secrets_->find(userId); known != secrets_->end()) return known->second;

    std::string secret = randomToken() + randomToken();
    // `save` writes the whole map, so the entry goes in first. If saving fails it comes out again;
    // otherwise the next call would hand out a secret that is not on the disk.
    secrets_->emplace(userId, secret);
    try {
        save();
    } catch (...) {
        secrets_->erase(userId);
        throw;
    }
    return secret;
}

void PlayerKeys::load() {
    std::error_code none;
    // The link itself is examined, not its target, so a dangling link counts as present and is
    // refused on reading instead of passing for a first start.
    if (!fs::exists(fs::symlink_status(file_, none))) {
        secrets_.emplace();
        return;
    }

    const std::optional<std::string> content = readSmallFile(file_);
    JsonValue kept;
    try {
        kept = JsonValue::parse(content.value_or(""), true);
    } catch (const JsonError&) {
    }
    if (kept.kind != JsonValue::Kind::Object) {
        // Making new secrets would lock out the players whose ids are claimed, so the file stays for a
        // person, and every request until then reads it again.
        logError("The players' keys in {} cannot be read", file_.filename().string());
        cannotKeep(file_);
    }
    std::map<std::string, std::string> secrets;
    for (const JsonValue& secret : kept.items) {
        if (secret.kind == JsonValue::Kind::String && secret.isWhole()) {
            secrets.emplace(secret.key, secret.text);
        } else {
            logError("The key of player {} in {} cannot be read", secret.key, file_.filename().string());
        }
    }
    // Set only once loading has succeeded, since a set map keeps `secretOf` from loading again.
    secrets_ = std::move(secrets);
}

void PlayerKeys::save() const {
    // In the same folder, so that the rename stays within one file system and replaces the old
    // file in one step.
    const fs::path unfinished = fs::path(file_) += ".new";
    {
        // Made owner-only before the secret is in it.
        const Descriptor output(unfinished, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        const std::string content = nlohmann::json(*secrets_).dump();
        // The mode is set explicitly because a file left by an interrupted save keeps its old one.
        // Syncing before the rename keeps the final name from pointing at content that a power cut
        // could lose.
        if (!output || fchmod(output.number(), ownerOnly) != 0 ||
            write(output.number(), content.data(), content.size()) != static_cast<ssize_t>(content.size()) ||
            fsync(output.number()) != 0) {
            cannotKeep(file_);
        }
    }
    std::error_code failed;
    fs::rename(unfinished, file_, failed);
    if (failed) cannotKeep(file_);
    // Makes the rename itself last through a power cut. It is an extra: a failure here is not
    // reported.
    const Descriptor folder(file_.parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder) fsync(folder.number());
}

}  // namespace pellora::platform

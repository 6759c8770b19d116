/*
 * Loads a player's picture into an image and works out the name of its stored copy. An address
 * goes through isSocialPath first, which decides on the full address, the size check and the file
 * name. The result arrives later through the Init that takes a sprite.
 */
#include "meta/profile/ProfilePic.h"

#include <filesystem>

#include "foundation/list/WebPictures.h"
#include "platform/Settings.h"

namespace pellora {

namespace {
/// Anything shorter is a server's stand-in for a missing picture.
constexpr size_t shortestPicture = 1001;

bool isSocialPath(const std::string& url) {
    return url.starts_with('/') && url.find("/picture") != url.npos;
}
}  // namespace

void ProfilePic::Init(const Sprite& sprite) {
    // The image may be unset or gone by the time a download ends.
    if (profileImageRef) profileImageRef->sprite = sprite;
}

void ProfilePic::Init(const std::string& url) {
    // Stops an earlier download, which could otherwise end late and cover the newer picture. An
    // empty address stops it too, but leaves the present picture.
    download.cancelAll();
    userImageUrl = url;
    if (url.empty()) return;
    const bool social = isSocialPath(url);
    loadPicture({.url = social ? platform::settings().socialGraphUrl + url.substr(1) : url,
                 .cacheName = GetFileName(url),
                 .keep = saveProfilePicInPersistant,
                 .minBytes = social ? 0 : shortestPicture},
                download, [this](const Sprite& picture) { Init(picture); });
}

std::optional<std::string> ProfilePic::GetFileName(const std::string& url) {
    if (isSocialPath(url)) return pictureFileOf(GetMiddleString(url, "/", "/picture?"));
    if (url.find("/picture") != url.npos) return pictureCacheName(url);
    // The query is cut off before the stem is taken: "pics/me.png?s=2" gives "me".
    return pictureFileOf(std::filesystem::path(url.substr(0, url.find_first_of("?#"))).stem().string());
}

}  // namespace pellora

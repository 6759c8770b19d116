/*
 * Loads a player's picture from the web into an image, keeping one download at a time.
 */
#include "meta/leaderboard/UserRankLBComponent.h"

#include "foundation/list/WebPictures.h"
#include "platform/Settings.h"
#include "platform/net/Url.h"

namespace pellora {

void UserRankLBComponent::GetUserImage(const std::string& url, bool isSocial) {
    // Precedes the check, so an empty address also stops the earlier download.
    download.cancelAll();
    if (url.empty() || !userImage) return;
    const std::string address = isSocial ? platform::settings().socialGraphUrl + platform::escapeUrl(url) +
                                               "/picture?width=128&height=128"
                                         : url;
    loadWebPicture(address, download, [this](const Sprite& picture) {
        // Checked again, as the image may have gone during the download.
        if (userImage) userImage->sprite = picture;
    });
}

}  // namespace pellora

/*
 * Shares the game by mail or by picture, asking `sharesByMail` itself so that callers need it only
 * for timing.
 */
#include "meta/home/ShareGame.h"

#include <fmt/core.h>

#include "foundation/share/NativeShareOlder.h"
#include "foundation/share/SharePicture.h"
#include "foundation/text/Texts.h"
#include "platform/device/Opener.h"
#include "platform/net/Url.h"
#include "services/AppManager.h"

namespace pellora {

bool sharesByMail() {
    return AppManager::IsIpadByModel();
}

void shareGame() {
    if (!sharesByMail()) return shareGamePicture();
    // Subject and body are escaped because a raw space or `&` would break the address.
    platform::opener().open(fmt::format("mailto:?subject={}&body={}", platform::escapeUrl("Download Pellora"),
                                        platform::escapeUrl(withProductLink(Texts::shareTextGame))));
}

}  // namespace pellora

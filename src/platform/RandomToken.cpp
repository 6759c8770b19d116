/*
 * Makes random tokens, and keeps one under a preference key from the first request on, so that
 * later requests for that key return the same text.
 */
#include "platform/RandomToken.h"

#include <random>

#include <fmt/core.h>

#include "platform/storage/Preferences.h"

namespace pellora::platform {

std::string randomToken() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

std::string lastingToken(std::string_view key) {
    if (prefs().getString(key).empty()) {
        prefs().setString(key, randomToken());
        // Written out at once, so that a token already handed out survives a crash.
        prefs().flush();
    }
    return prefs().getString(key);
}

}  // namespace pellora::platform

/*
 * Takes the addresses of the outgoing links from the platform settings and hands them to the
 * opener. The two policy links share a helper that can fall back on a bundled text, while the
 * store page and the mail return the opener's own answer. None of them waits by itself; a caller
 * that wants its button seen first passes the function through openSoon.
 */
#include "meta/links/Links.h"

#include <fmt/core.h>

#include "engine/core/AppLocal.h"
#include "engine/time/Tween.h"
#include "meta/links/BundledPage.h"
#include "platform/Settings.h"
#include "platform/device/Opener.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

namespace {
/// Tells the support staff which build a mail comes from.
constexpr int platformCode = 100;

void openPolicy(const std::string& url, const char* title, const char* bundledPage) {
    // The setting alone decides on the fallback. The opener's answer is dropped below, since the
    // player has been told of a failure by then.
    if (url.empty()) return showBundledPage(title, bundledPage);
    platform::opener().open(url);
}
}  // namespace

void openSoon(Action open) {
    delayedCall(appOwner(), linkDelay, std::move(open));
}

bool openStorePage() {
    return platform::opener().open(platform::settings().storeUrl);
}

void openPrivacyPolicy() {
    openPolicy(platform::settings().privacyUrl, "PRIVACY POLICY", "pages/privacy.txt");
}

void openTerms() {
    openPolicy(platform::settings().termsUrl, "TERMS OF SERVICE", "pages/terms.txt");
}

bool openSupportMail(std::string_view afterGreeting) {
    const std::string subject =
        fmt::format("User feedback on Pellora v{}, (Ref: {}), {}", globals().AppVersion,
                    currentProfile().userId.str(), platformCode);
    // Nothing separates the comma from afterGreeting, so that text has to bring its own blank or
    // line break.
    return platform::opener().mail(platform::settings().supportMail, subject,
                                   fmt::format("Pellora team,{}", afterGreeting));
}

bool hasSupportMail() {
    return !platform::settings().supportMail.empty();
}

}  // namespace pellora

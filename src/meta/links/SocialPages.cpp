/*
 * Tries the network's app first and its web page second. The opener's answer is not the test: open
 * notes the app in currentApp, a pause of the game moves that note to leftFor_, and the sequence
 * looks there one second after it sent the app link.
 */
#include "meta/links/SocialPages.h"

#include "meta/links/Links.h"
#include "platform/Settings.h"
#include "platform/device/Opener.h"

namespace pellora {

namespace {
/// How long an app has to take over.
constexpr float appStartSeconds = 1;

struct Addresses {
    std::string appLink;
    std::string webPage;
};

Addresses addressesOf(SocialPages::AppType app) {
    const platform::Settings& set = platform::settings();
    if (app == SocialPages::AppType::Fb) return {set.facebookAppLink, set.facebookUrl};
    if (app == SocialPages::AppType::Instagram) return {set.instagramAppLink, set.instagramUrl};
    return {set.twitterAppLink, set.twitterUrl};
}
}  // namespace

void SocialPages::open(AppType app) {
    // A pause during an earlier visit may have left a mark, which would now pass for the app
    // taking over.
    leftFor_.erase(app);
    currentApp = app;
    startSequence(this, tryAppThenWeb(app));
}

Sequence SocialPages::tryAppThenWeb(AppType app) {
    const Addresses addresses = addressesOf(app);
    co_await gameSeconds(linkDelay);
    if (!addresses.appLink.empty()) {
        platform::opener().open(addresses.appLink);
        co_await gameSeconds(appStartSeconds);
        // erase returns how many marks it removed: 1 ends the sequence, 0 goes on to the web page.
        if (leftFor_.erase(app)) co_return;
    }
    platform::opener().open(addresses.webPage);
}

void SocialPages::onPause(bool paused) {
    if (!paused || !currentApp) return;
    leftFor_.insert(*currentApp);
    currentApp.reset();
}

}  // namespace pellora

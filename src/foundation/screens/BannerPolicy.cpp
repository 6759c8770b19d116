// The screen stack's rule for the banner: shown in play, except under screens that need its room.
#include "engine/scene/Scenes.h"
#include "foundation/ports/ServicesPort.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/scenes/SceneLoadingManager.h"
#include "foundation/screens/ScreensManager.h"
#include "foundation/state/Globals.h"

namespace pellora {

namespace {
bool hidesBanner(ScreenType screen) {
    return screen == ScreenType::LeaderBoard || screen == ScreenType::ShopManager ||
           screen == ScreenType::Loader;
}
}  // namespace

void ScreensManager::updateAds() {
    if (scenes().activeIndex() <= 0) return;
    if (shownScene() != SceneName::GamePlay) return destroyBannerAd();

    if (stackCount() == 0) {
        if (!isBannerAdVisible) isBannerAdVisible = showBannerAd();
    } else if (isBannerAdVisible) {
        // Once hidden, it stays hidden until the stack is empty.
        if (hidesBanner(GetCurrentScreenType())) return hideBannerAd();
        isBannerAdVisible = showBannerAd();
    }
}

bool ScreensManager::showBannerAd() {
    const bool seesAds = globals().userProfile && globals().userProfile->isAddFree == Status::NO;
    if (!seesAds || scenes().activeName() == GetDescription(SceneName::Journey)) return false;
    servicesPort().showBanner();
    return true;
}

void ScreensManager::destroyBannerAd() {
    servicesPort().destroyBanner();
    isBannerAdVisible = false;
}

void ScreensManager::onBannerLoadedEvent() {
    if (stackCount() == 0) updateAds();
}

void ScreensManager::onBannerLoaded() {
    if (!isBannerAdVisible) destroyBannerAd();
}

}  // namespace pellora

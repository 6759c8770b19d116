#include "meta/shop/StoreScreen.h"

#include <utility>

#include "engine/time/Tween.h"
#include "foundation/dialogs/CommonDialogs.h"
#include "services/AppManager.h"

namespace pellora {

namespace {
constexpr float overlaySeconds = 0.3f;
}

std::string shownPrice(const IAPProductDef& product) {
    return product.localPrice.empty() ? product.price.str() : product.localPrice.str();
}

void StoreScreen::CleanUp() {
    ClosableScreen::CleanUp();
    catalogueRequest.cancelAll();
    // The tab bar can close the screen in the middle of the wait.
    if (std::exchange(waitingForResponse, false)) screens().popScreen(ScreenType::Loader);
}

void StoreScreen::waitForCatalogue() {
    screens().pushScreen(ScreenType::Loader,
                         LoaderData{.onPop = ownedBy(this, [this] { onLoaderPopAtStart(); })});
    waitingForResponse = true;
    appManager().getInAppProductListFromCloud(catalogueRequest, [this](int, const auto&) {
        if (std::exchange(waitingForResponse, false)) getInAppProductListCallBack();
    });
}

void StoreScreen::closeWithMessage(const std::string& title, const std::string& message) {
    screens().pushScreen(ScreenType::InfoDialog,
                         InfoData{.title = title,
                                  .infoText = message,
                                  .textAlignment = Anchor::Bottom,
                                  .onPop = ownedBy(this, [this] { onCallbackErrorDialogPop(); })});
}

void StoreScreen::onCallbackErrorDialogPop() {
    screens().popScreen(ScreenType::Loader);
    close();
}

void StoreScreen::askStore(Action request) {
    screens().pushScreen(ScreenType::Loader, LoaderData{});
    delayedCall(this, overlaySeconds, std::move(request));
}

}  // namespace pellora

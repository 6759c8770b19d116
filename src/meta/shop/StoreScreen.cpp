#include "meta/shop/StoreScreen.h"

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
    waitingForResponse.cancelAll();
}

void StoreScreen::waitForCatalogue() {
    screens().pushScreen(ScreenType::Loader, LoaderData{.onPop = ownedBy(this, [this] { close(); })});
    appManager().getInAppProductListFromCloud(waitingForResponse,
                                              [this](int, const auto&) { getInAppProductListCallBack(); });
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

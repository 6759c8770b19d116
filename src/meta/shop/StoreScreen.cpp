/*
 * Handles the two waits of the selling screens. Waiting for the catalogue is tracked by
 * `waitingForResponse`, which whoever ends the wait first takes down, so it ends once. Waiting for
 * the store is not tracked: the caller's request must see to `hideWait` itself.
 */
#include "meta/shop/StoreScreen.h"

#include <utility>

#include "engine/time/Tween.h"
#include "foundation/dialogs/Messages.h"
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
    if (std::exchange(waitingForResponse, false)) hideWait();
}

void StoreScreen::waitForCatalogue() {
    showWait(ownedBy(this, [this] { onLoaderPopAtStart(); }));
    // Set before the request, so that even an immediate answer finds it.
    waitingForResponse = true;
    appManager().getInAppProductListFromCloud(catalogueRequest, [this](int, const auto&) {
        // Passes on one answer for each wait and ignores its result, since the screen looks at the
        // catalogue itself.
        if (std::exchange(waitingForResponse, false)) getInAppProductListCallBack();
    });
}

void StoreScreen::closeWithMessage(const std::string& title, const std::string& message) {
    showInfo(title, message, Anchor::Bottom, ownedBy(this, [this] { onCallbackErrorDialogPop(); }));
}

void StoreScreen::onCallbackErrorDialogPop() {
    hideWait();
    close();
}

void StoreScreen::askStore(Action request) {
    showWait();
    // Tied to this screen and held back for `overlaySeconds`, so the store is not asked before the
    // overlay is in place.
    delayedCall(this, overlaySeconds, std::move(request));
}

}  // namespace pellora

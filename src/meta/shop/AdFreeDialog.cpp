/*
 * Offers the ad-free product and follows its purchase to the end. A product already in the local
 * catalogue is shown at once; otherwise the button stays dead until the base class has refreshed
 * the catalogue. A tap goes through `askStore` to the purchase layer, and the player's profile,
 * not the store's answer, then decides what is said.
 */
#include "meta/shop/AdFreeDialog.h"

#include "engine/gfx/Text.h"
#include "engine/ui/Button.h"
#include "foundation/dialogs/DialogSize.h"
#include "foundation/dialogs/Messages.h"
#include "foundation/store/DatabaseManager.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "services/profile/CurrentProfile.h"
#include "services/purchases/IAPManager.h"

namespace pellora {

void AdFreeDialog::Init(const std::any& data) {
    const auto* record = unpackRecord<AdFreeDialogData>(data);
    if (!record) return;
    setOnPop(record->onPop);
    setDialogSize(*dialog);
    initScreen();
}

void AdFreeDialog::initScreen() {
    if (const auto product = DatabaseManager::GetIAPProductById(IAPManager::GetAdFreeProductID())) {
        return initBtns(*product);
    }
    adfreeBtn->setInteractable(false);
    adfreePriceText->setText("...");
    // The text's parent is the badge, so its red shape goes away with the words.
    adfreeDiscountText->node().parent()->setActive(false);
    waitForCatalogue();
}

// Without a product the message takes the overlay and the dialog down when it is dismissed, so
// only the other path hides the wait here.
void AdFreeDialog::getInAppProductListCallBack() {
    const auto product = DatabaseManager::GetIAPProductByType(IAPProductType::ADFREE);
    if (!product) return closeWithMessage("ADFREE", nothingForSale);
    initBtns(*product);
    hideWait();
}

// Takes a copy, so the store's price can be written into it without touching the catalogue. An
// empty store price leaves `localPrice` as it was.
void AdFreeDialog::initBtns(IAPProductDef product) {
    const std::string storePrice = IAPManager::instance->GetProductPriceFromStore(product.productId);
    if (!storePrice.empty()) product.localPrice = storePrice;
    adfreePriceText->setText(shownPrice(product));
    adfreeDiscountText->node().parent()->setActive(product.isDiscActive > 0);
    adfreeDiscountText->setText(fmt::format("{} % off", product.discQty));
    adfreeBtn->setInteractable(true);
    // Moved last, since the lines above still read `product`.
    currentIapProduct = std::move(product);
}

void AdFreeDialog::OnBtnClick() {
    playClick();
    // Must be read before buying: the coins gained are the difference from this.
    userCoins = currentProfile().currency;
    logInfo("iapProduct: {}", currentIapProduct.name.str());
    askStore(
        [this] { appManager().buyProduct(currentIapProduct, this, [this](int) { onPurchaseEnded(); }); });
}

void AdFreeDialog::onPurchaseEnded() {
    if (currentProfile().isAddFree > 0) {
        AdsManager::instance().destroyBanner();
        InfoData info{
            .title = "Congratulations",
            .infoText =
                "You have successfully purchased VIP membership. Enjoy the AdFree version of the game.",
            .textAlignment = Anchor::TopLeft,
            .onPop = ownedBy(this, [this] { onSuccesfullPurchasingDialogPop(); })};
        // With 500 before and 700 now, 200 is reported; with no gain the VIP text above stays. The
        // sum is done in 64 bits.
        if (const auto gained = std::int64_t{currentProfile().currency} - userCoins; gained > 0) {
            info.title = "ADFREE";
            info.infoText =
                fmt::format("You are a VIP AdFree Player now and have been rewarded with {} coins.", gained);
        }
        screens().pushScreen(ScreenType::InfoDialogSmall, info);
    }
    // Runs after a failed purchase too, as `askStore` put the overlay up either way.
    hideWait();
}

}  // namespace pellora

/*
 * Runs the shop from the local catalogue and turns to the cloud when that has nothing to sell.
 * Each fill keeps the products in `iapProducts`, and a tapped row is looked up there by product
 * id. A tap leads to the store or to a video, and once the result's message is dismissed the shop
 * is loaded again. Purchases are judged by comparing the profile with values saved just before
 * buying.
 */
#include "meta/shop/ShopManager.h"

#include "engine/core/Strings.h"
#include "engine/kit/Frames.h"
#include "foundation/core/EventBusManager.h"
#include "foundation/dialogs/DialogSize.h"
#include "foundation/dialogs/Messages.h"
#include "foundation/list/ListViewManager.h"
#include "foundation/screens/ScreenData.h"
#include "foundation/state/Globals.h"
#include "foundation/text/Texts.h"
#include "meta/shop/ShopRows.h"
#include "services/AppManager.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

namespace {
constexpr const char* errorTitle = "SHOP";

void inform(std::string title, std::string text, Action onPop = {}) {
    showInfo(std::move(title), std::move(text), Anchor::Centre, std::move(onPop));
}
}  // namespace

void ShopManager::Init(const std::any& data) {
    const auto* record = unpackRecord<ShopData>(data);
    if (!record) return;
    page->setBottomInset(record->showBottomBar ? kit::metrics::tabBarHeight : 0);
    setOnPop(record->onPop);
    // Dropped first, so that a second `Init` without a `CleanUp` leaves one subscription and not
    // two.
    EventBusManager::unSubscribe(EvtType::VideoAdLoaded, this);
    EventBusManager::subscribe(EvtType::VideoAdLoaded, this, [this] { onVideoAdLoadedEvent(); });
    loadShop();
}

void ShopManager::CleanUp() {
    StoreScreen::CleanUp();
    EventBusManager::unSubscribe(EvtType::VideoAdLoaded, this);
    // Filling the list and tapping a row both set this flag, which is shared by the whole game, so
    // it has to be released when the shop goes.
    globals().blockInterstitialAds = false;
}

bool ShopManager::isOpen() {
    return screens().isScreenTypeInStack(ScreenType::ShopManager);
}

// The local catalogue comes first; the overlay and the cloud request follow when it is empty.
// Callbacks can arrive after the shop has closed, and then nothing is drawn or requested.
void ShopManager::loadShop() {
    if (isOpen() && !showLocalCatalogue()) waitForCatalogue();
}

void ShopManager::getInAppProductListCallBack() {
    // The overlay stays up under the message here, and goes when that is dismissed.
    if (!showLocalCatalogue()) return showError(ErrorType::NoDataInShop);
    hideWait();
}

// Does more than answer: it also replaces `iapProducts`, redraws the rows and refreshes the
// balance.
bool ShopManager::showLocalCatalogue() {
    updateStars();
    iapProducts = appManager().getInAppProductListFromLocal();
    populateLVShop(iapProducts);
    return !iapProducts.empty();
}

void ShopManager::populateLVShop(std::vector<IAPProductDef> products) {
    globals().blockInterstitialAds = true;
    fillShopList(*listViewShop, shopRows(std::move(products)));
    // Added after each fill, because `fillShopList` ends the previous one together with its
    // listeners. Adding it before would lose it.
    listViewShop->OnRightBtnClick.add(this, &ShopManager::lvShopBtnClickHandler);
    btnRestore->setActive(currentProfile().isAddFree != Status::YES);
}

void ShopManager::updateStars() const {
    starText->setText(grouped(currentProfile().currency));
}

// Reloads to let a free row appear. A list that has one already is left alone, so the rows are not
// rebuilt under the player's finger.
void ShopManager::onVideoAdLoadedEvent() {
    const bool hasFreeRow =
        std::any_of(iapProducts.begin(), iapProducts.end(),
                    [](const IAPProductDef& product) { return product.type == IAPProductType::VIDEOAD; });
    if (!hideRV && !hasFreeRow) loadShop();
}

void ShopManager::lvShopBtnClickHandler(const std::string& /*btnText*/, const std::string& id) {
    playClick();
    globals().blockInterstitialAds = true;
    const auto product =
        std::find_if(iapProducts.begin(), iapProducts.end(),
                     [&id](const IAPProductDef& each) { return each.productId.str() == id; });
    // The list may have been replaced since the row was drawn, so an id that is no longer in it is
    // ignored.
    if (product == iapProducts.end()) return;
    // Copies the product: the request runs after a delay, and a reload in the meantime would leave
    // a pointer into `iapProducts` dangling.
    if (product->type != IAPProductType::VIDEOAD) return askStore([this, chosen = *product] { buy(chosen); });
    screens().pushScreen(ScreenType::VideoAd,
                         VideoAdData{.onPop = ownedBy(this, [this](bool earned) { onVideoAdPop(earned); }),
                                     .adPlacement = "Shop"});
}

// Both values are saved before the purchase starts, since `onPurchaseEnded` has nothing else to
// compare with.
void ShopManager::buy(const IAPProductDef& product) {
    userCoins = currentProfile().currency;
    adfreeStatus = currentProfile().isAddFree;
    appManager().buyProduct(product, this, [this](int) { onPurchaseEnded(); });
}

// The result code is ignored. With 1,200 gems before and 1,700 now, it reports 500. Gems are
// checked first, so a purchase that brings both gems and ad-free is reported as gems. If neither
// changed, only the overlay goes.
void ShopManager::onPurchaseEnded() {
    const int gems = currentProfile().currency;
    const int adFree = currentProfile().isAddFree;
    const Action refill = ownedBy(this, [this] { loadShop(); });
    if (gems > userCoins) {
        inform("Congratulations",
               fmt::format("You have successfully purchased {} Diamonds.",
                           grouped(std::int64_t{gems} - userCoins)),
               refill);
    } else if (adFree != adfreeStatus && adFree > 0) {
        inform("Congratulations", "You have successfully purchased AdFree. Now You are a VIP AdFree Player.",
               refill);
    }
    updateStars();
    hideWait();
}

// A reward is asked for only when the video earned it, and a message needs both. The shop reloads
// in each case.
void ShopManager::onVideoAdPop(bool isGiveReward) {
    const auto reward = isGiveReward ? appManager().giveReward(RewardTypes::VIDEOAD) : std::nullopt;
    if (reward) inform("REWARD", reward->msg.str());
    loadShop();
}

void ShopManager::onBtnRestoreClick() {
    playClick();
    askStore(
        [this] { appManager().RestoreProducts(ownedBy(this, [this](int) { restoreAdfreeCallBack(); })); });
}

void ShopManager::restoreAdfreeCallBack() {
    // Judged by the profile as it stands now, not by the number the restore call hands back.
    inform("Restore Purchases",
           currentProfile().isAddFree > 0 ? "Purchases Restored successfully"
                                          : "There are no Purchases to Restore.",
           ownedBy(this, [this] { onRestorePurchasingInfoDialogPop(); }));
    hideWait();
}

void ShopManager::onRestorePurchasingInfoDialogPop() {
    // The order matters: a closed shop is not redrawn, and an open one is refilled before it is
    // judged empty.
    if (!isOpen() || showLocalCatalogue()) return;
    showError(ErrorType::NoDataInShop);
}

// `NoInternet` leaves the shop as it is. The other cases close it once their message is dismissed.
void ShopManager::showError(ErrorType type) {
    switch (type) {
        case ErrorType::NoInternet: return;
        case ErrorType::NoDataInShop: return closeWithMessage(errorTitle, nothingForSale);
        case ErrorType::ShopLoadFail: return closeWithMessage(errorTitle, Texts::noInternetMsg);
        case ErrorType::AllPurchased:
            return closeWithMessage(errorTitle, "You have already purchased all items.");
    }
}

void ShopManager::setLayoutScale() const {
    // The mask is the parent of both lists, so both shrink with it.
    setDialogSize(*listViewMask);
}

void ShopManager::populateLocalDiamondsList(std::vector<IAPProductDef> products) {
    fillShopList(*listViewLocalDiamonds, localPackRows(std::move(products)));
}

void ShopManager::test() {
    logInfo("is Loaded: {}", isloaded);
    // Compared before it is raised: the calls see 0, 1 and 2, so the third erases, and later ones
    // see 3 or more. The rows on screen are not refilled here.
    if (isloaded++ == 2 && !iapProducts.empty()) iapProducts.erase(iapProducts.begin());
}

}  // namespace pellora

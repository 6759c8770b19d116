// The shop: gem packs, the ad-free offer and gems for a video. It shows, starts and reports; the purchase
// layer grants.
#pragma once

#include <vector>

#include "meta/shop/StoreScreen.h"

namespace pellora {

class ListViewManager;
class Node;
class Text;
namespace kit {
class Page;
}

class ShopManager : public StoreScreen {
public:
    enum class ErrorType { NoInternet, NoDataInShop, ShopLoadFail, AllPurchased };

    ShopManager() : StoreScreen(ScreenType::ShopManager) {}

    void Init(const std::any& data) override;
    void CleanUp() override;

    void showError(ErrorType type);

    /// On: a video that becomes ready does not add its row to an open shop.
    bool hideRV = false;

    // The shop does not use these three by itself.

    /// Shrinks the list on a screen taller than 16:9.
    void setLayoutScale() const;
    /// Fills a second, hidden list with packs at their catalogue prices, which cannot be bought there.
    void populateLocalDiamondsList(std::vector<IAPProductDef> products);
    /// The third call drops the first product, as if it had been bought.
    void test();

private:
    void onCreate() override;

    void loadShop();
    void getInAppProductListCallBack() override;
    /// False when there is nothing to sell.
    bool showLocalCatalogue();
    void populateLVShop(std::vector<IAPProductDef> products);
    void updateStars() const;
    void onVideoAdLoadedEvent();

    void lvShopBtnClickHandler(const std::string& btnText, const std::string& id);
    void buy(const IAPProductDef& product);
    void onPurchaseEnded();
    void onVideoAdPop(bool isGiveReward);

    void onBtnRestoreClick();
    void restoreAdfreeCallBack();
    void onRestorePurchasingInfoDialogPop();

    /// A late answer of the store may find it closed.
    static bool isOpen();

    kit::Page* page = nullptr;
    Node* listViewMask = nullptr;
    ListViewManager* listViewShop = nullptr;
    ListViewManager* listViewLocalDiamonds = nullptr;
    Text* starText = nullptr;
    Node* btnRestore = nullptr;

    std::vector<IAPProductDef> iapProducts;
    /// The profile's gems and ad-free state before a purchase; its outcome is judged against them.
    int userCoins = 0;
    int adfreeStatus = 0;
    int isloaded = 0;
};

}  // namespace pellora

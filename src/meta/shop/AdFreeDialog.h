// The offer of one product: the game without ads, for good.
#pragma once

#include "meta/shop/AdFreeDialogData.h"
#include "meta/shop/StoreScreen.h"

namespace pellora {

class Button;
class Node;
class Text;

class AdFreeDialog : public StoreScreen {
public:
    AdFreeDialog() : StoreScreen(ScreenType::AdFreeDialog) {}

    void Init(const std::any& data) override;

private:
    void onCreate() override;

    void initScreen();
    void getInAppProductListCallBack() override;
    void initBtns(IAPProductDef product);
    void OnBtnClick();
    void onPurchaseEnded();
    void onSuccesfullPurchasingDialogPop() { close(); }

    Node* dialog = nullptr;
    Button* adfreeBtn = nullptr;
    Text* adfreePriceText = nullptr;
    /// Its parent is the badge.
    Text* adfreeDiscountText = nullptr;

    IAPProductDef currentIapProduct;
    /// The gem balance when buying started.
    int userCoins = 0;
};

}  // namespace pellora

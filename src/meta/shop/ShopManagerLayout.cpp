/*
 * Builds the shop page: a strip with the gem balance and the restore button, and below it two
 * lists that share one area. The pointers stored here are used by the shop's logic without a
 * check, so this has to run before `Init`.
 */
#include "engine/kit/Kit.h"
#include "foundation/list/ListViewManager.h"
#include "meta/shop/ShopManager.h"
#include "meta/shop/ShopRows.h"

namespace pellora {

namespace {
// The strip takes 100 of this, which leaves 30 free above the lists.
constexpr float balanceHeight = 130;
}

void ShopManager::onCreate() {
    page = &kit::page(node(), "SHOP");
    page->closeButton().onClick.add(this, &ShopManager::OnBtnBack);

    Node& strip = page->body().addChild("balance").anchor(Anchor::Top).sized(0, 100);
    strip.stretchX(kit::metrics::margin, kit::metrics::margin);
    Node& pill = kit::card(strip, "gems", ShapeStyle::round).node().anchor(Anchor::Left).sized(242, 84);
    kit::picture(pill, "gem", 68).node().anchor(Anchor::Left).at(14, 0);
    starText = &kit::label(pill, "", 52);
    // The gem ends at 14 + 68 = 82, so the number starts 10 after it and has 242 - 92 - 28 = 122
    // to fit in.
    starText->node().stretchX(92, 28);

    auto& restore = kit::button(strip, "restore").sized(320, 96).at(Anchor::Right, 0, 0);
    restore.icon(kit::icons::retry).label("RESTORE").onClick(this, &ShopManager::onBtnRestoreClick);
    btnRestore = &restore.node();

    listViewMask = &page->body().addChild("lists").stretch({.top = balanceHeight});
    listViewShop = &addShopList(*listViewMask, "products");
    listViewLocalDiamonds = &addShopList(*listViewMask, "local-packs");
    // Hidden because it covers the same area as the products.
    listViewLocalDiamonds->node().setActive(false);
}

}  // namespace pellora

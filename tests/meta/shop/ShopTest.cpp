/*
 * Tests the rows that the shop builds from product definitions, and how the shop and the ad-free
 * offer behave once they are on the screen stack. The row tests call shopRows and localPackRows
 * directly and need no services. The screen tests start the services before they push a screen,
 * and save a catalogue of their own where its contents matter. The fixture registers the shop's
 * prefabs in its constructor, and openShop passes an onPop callback that counts closings in
 * `closes`.
 */
#include "foundation/core/EventBusManager.h"
#include "foundation/list/ListViewManager.h"
#include "foundation/screens/ScreenData.h"
#include "foundation/store/DatabaseManager.h"
#include "meta/shop/ShopRows.h"
#include "meta/shop/ShopScreens.h"
#include "support/ServicesTest.h"
#include "support/Ui.h"

namespace pellora {
namespace {

// Price and quantity are the same for all products, so rows differ by type, order and whatever a
// test sets afterwards. No local price is set here, which is why "$1.00" shows up in most expected
// rows.
IAPProductDef product(const char* id, int type, int order) {
    return {.productId = id, .price = "$1.00", .qty = 1500, .type = type, .iapOrder = order};
}

class ShopTest : public ServicesTest {
protected:
    ShopTest() {
        for (const PrefabClass& screen : shopScreens()) screens().prefabsclass.push_back(screen);
    }

    void openShop(bool showBottomBar = false) {
        screens().pushScreen(ScreenType::ShopManager,
                             ShopData{.onPop = [this] { ++closes; }, .showBottomBar = showBottomBar});
    }

    int closes = 0;
};

TEST_F(ShopTest, RowsKeepTheirOrderAndOnlyPacksUseUpPictures) {
    using namespace IAPProductType;
    // The order values repeat on purpose: "a", "vip" and "b" share 1 while "free" and "late" share
    // 100. Equal values must keep the sequence given here, so a sort that isn't stable would break
    // the expected list.
    std::vector products{product("free", VIDEOAD, 100), product("late", COINS, 100), product("a", COINS, 1),
                         product("vip", ADFREE, 1),     product("b", COINS, 1),      product("c", COINS, 2),
                         product("d", COINS, 3)};
    products[2].localPrice = "0,99 €";

    std::vector<std::string> lines;
    for (const ListViewItemDesc& row : shopRows(products)) {
        lines.push_back(fmt::format("{} {} {} {}", row.hiddenField1, row.leftText1, row.rightBtnText,
                                    row.leftImage1Sprite.name()));
    }
    // There are four pack pictures and five coin packs: a, b, c and d take handful, pouch, bucket
    // and stash, and "late" starts again at handful. "vip" and "free" stand between them without
    // using up a picture. The local price replaces "$1.00" for "a".
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "a 1,500 0,99 € shop/pack-handful",
                         "vip Ad Free $1.00 shop/adfree",
                         "b 1,500 $1.00 shop/pack-pouch",
                         "c 1,500 $1.00 shop/pack-bucket",
                         "d 1,500 $1.00 shop/pack-stash",
                         "free 1,500 Free shop/video",
                         "late 1,500 $1.00 shop/pack-handful",
                     }));
}

TEST_F(ShopTest, AClosedShopNoLongerHoldsBackInterstitials) {
    startServices();
    openShop();
    EXPECT_TRUE(globals().blockInterstitialAds);
    waitFor("#close");
    pressBack();
    // Sent after the shop has closed, so the next check also covers what a listener left behind by
    // the shop would do to the flag.
    EventBusManager::publishEvent(EvtType::VideoAdLoaded);
    EXPECT_FALSE(globals().blockInterstitialAds);
    EXPECT_EQ(closes, 1);
}

TEST_F(ShopTest, TheWaitForTheCatalogueEndsWithTheShop) {
    // Set before the services start, so that no ad fills from the beginning. Together with the
    // empty catalogue this leaves the shop with nothing to show, and the loader is on top.
    platform::settings().adFill = false;
    startServices();
    DatabaseManager::SaveIAPConfig({});
    openShop(true);
    ASSERT_EQ(screens().GetCurrentScreenType(), ScreenType::Loader);
    // The shop is taken away from underneath the loader. Three seconds later the stack must be
    // empty: the loader has gone too, and nothing that was still waiting has pushed a screen.
    screens().popScreen(ScreenType::ShopManager);
    runSeconds(3);
    EXPECT_EQ(screens().stackCount(), 0);
}

TEST_F(ShopTest, LocalPacksShowTheCataloguesPrices) {
    std::vector products{product("free", IAPProductType::VIDEOAD, 2), product("a", IAPProductType::COINS, 1)};
    products[1].localPrice = "0,99 €";
    const auto rows = localPackRows(products);
    ASSERT_EQ(rows.size(), 2u);
    // The quantity has no thousands separator here, unlike the "1,500" of shopRows. The local
    // price set above appears in neither button text.
    EXPECT_EQ(rows[0].leftText1, "1500 diamonds");
    EXPECT_EQ(rows[0].rightBtnText, "$1.00");
    EXPECT_EQ(rows[0].leftImage1Sprite.name(), "shop/pack-pouch");
    EXPECT_EQ(rows[1].rightBtnText, "");
}

TEST_F(ShopTest, ARestoreIsJudgedByTheProfile) {
    startServices();
    openShop();
    waitFor("#restore");
    tap("#restore");
    // The profile changes after the tap and before the message, so the outcome has to come from
    // the profile as it stands when the restore ends, not when it began.
    profile().isAddFree = Status::YES;
    waitFor("Purchases Restored successfully");
    tap("#ok");
    runSeconds(1);
    EXPECT_FALSE(isVisible("#restore"));
}

TEST_F(ShopTest, TheRoomForTheTabBarIsSetAtEachOpening) {
    startServices();
    openShop(true);
    // The reference is kept over the second opening, so the last check is that this same node gets
    // its full height back.
    const Node& page = *scenes().find("page");
    EXPECT_LT(page.size().y, Canvas::height());
    openShop(false);
    EXPECT_EQ(page.size().y, Canvas::height());
}

TEST_F(ShopTest, AShortCatalogueSharesATallScreenAndALongOneScrolls) {
    struct Case {
        int products;
        Vec2i screen;
        // `fewest` and `most` bound the height of a row; equal values demand that exact height.
        float fewest;
        float most;
    };
    for (const auto& [count, screen, fewest, most] :
         {Case{3, {1080, 2400}, 280, 280}, Case{4, {1080, 1920}, 230, 280},
          Case{12, {1080, 1920}, 204, 204}}) {
        // The screen size is an engine option, so each case needs a restart, after which the
        // prefabs and services are set up again.
        EngineOptions options = repeatableEngine();
        options.screenSize = screen;
        restart(options);
        for (const PrefabClass& shop : shopScreens()) screens().prefabsclass.push_back(shop);
        startServices();
        std::vector<IAPProductDef> products;
        for (int order = 0; order < count; ++order) {
            products.push_back(product(fmt::format("p{}", order).c_str(), IAPProductType::COINS, order));
        }
        DatabaseManager::SaveIAPConfig(products);
        openShop(true);
        waitFor("#close");

        Node& list = *scenes().find("products");
        std::vector<const Node*> rows;
        for (const ListviewItem* row : list.get<ListViewManager>()->itemList()) {
            // Inactive items are left out, as they are not on show and their sizes say nothing.
            if (row->node().activeSelf()) rows.push_back(&row->node());
        }
        ASSERT_GE(std::ssize(rows), count);
        for (const Node* row : rows) {
            EXPECT_GE(row->size().y, fewest) << count;
            EXPECT_LE(row->size().y, most) << count;
        }
        // Worlds are y up: the last row ends above the bottom of the list.
        if (count < 12) {
            // Only the short catalogues have to fit. Twelve rows of 204 need 2448, more than the
            // whole screen height of 1920, so that list has to scroll.
            EXPECT_GE(rows.back()->worldBounds().min.y, list.worldBounds().min.y) << count;
        }
        closes = 0;
        pressBack();
    }
}

TEST_F(ShopTest, TheOfferShowsItsBadgeOnlyDuringADiscount) {
    startServices();
    globals().userProfile->country = "Canada";
    IAPProductDef offer = product("pellora111", IAPProductType::ADFREE, 0);
    offer.discQty = 30;
    // Both 0 and -100 must hide the badge. The negative value tells a test for "above zero" from
    // one for "not zero".
    for (const int isDiscActive : {0, 100, -100}) {
        offer.isDiscActive = isDiscActive;
        DatabaseManager::SaveIAPConfig({offer});
        screens().pushScreen(ScreenType::AdFreeDialog, AdFreeDialogData{});
        waitFor("#buy");
        EXPECT_EQ(showsText("30 % off"), isDiscActive > 0);
        pressBack();
    }
}

}  // namespace
}  // namespace pellora

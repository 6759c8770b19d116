/*
 * Follows purchases from the shop list through the store dialog to the saved profile, the reports
 * and the cloud record. A payment is first written to the store's ledger as unconfirmed, then
 * granted and saved, and only then confirmed, so one that is interrupted is picked up at the next
 * start. Several tests rely on this by restarting the app over the same data folder, with its
 * ledger, preferences or remote configuration changed in between. Each request has to be answered
 * exactly once, with 100 for success or -100 for failure.
 */
#include <gmock/gmock.h>

#include "foundation/records/FeaturesTypes.h"
#include "foundation/state/UIGlobals.h"
#include "platform/storage/Sqlite.h"
#include "services/backend/BackendManager.h"
#include "services/inventory/InventoryManager.h"
#include "services/purchases/AdFreeTiers.h"
#include "services/purchases/Catalogue.h"
#include "support/ServicesTest.h"
#include "support/Ui.h"

namespace pellora {
namespace {

using nlohmann::json;
using testing::ElementsAre;

class PurchasesTest : public ServicesTest {
protected:
    // Replaces the whole remote configuration with this one key. The file stays in place across a
    // restart.
    void publishCatalogue(const json& catalogue) const {
        writeDataFile("remote-config.json", json{{"Android_IAPProductDef_Live", catalogue}}.dump());
    }
    static json row(const char* id, int type, int qty) {
        return {{"productId", id}, {"name", "Pack"}, {"price", "$2.49"}, {"type", type}, {"qty", qty}};
    }

    StatusCallBackDelegate record() {
        return [this](int status) { answers.push_back(status); };
    }
    void refreshCatalogue() {
        appManager().getInAppProductListFromCloud(
            appOwner(), [this](int status, const std::any&) { answers.push_back(status); });
        runSeconds(1);
    }
    // Stops with the store dialog open if the purchase could begin, so a test can pay, cancel or
    // interrupt it. A purchase refused beforehand has already been answered by then.
    void startBuying(const IAPProductDef& product) {
        appManager().buyProduct(product, appOwner(), record());
        runSeconds(1);
    }
    void buy(const IAPProductDef& product) {
        startBuying(product);
        tap("#store-buy");
        runSeconds(1);
    }
    static IAPProductDef product(const std::string& id) { return knownProduct(id).value(); }

    void startAgain() {
        restart();
        startServices();
    }
    // Reads the profile back from the database and not the live one, so it shows only what was
    // really saved.
    static int savedGems() { return DatabaseManager::GetUserProfile()->currency; }
    static std::string ledger() { return platform::files().read("store.json").value_or(""); }
    // Needs a ledger on disk, since parsing the empty text of an absent file throws. A ledger
    // without the key counts as zero, because indexing adds a null value, whose size is 0.
    static std::size_t unconfirmed() { return json::parse(ledger())["unconfirmed"].size(); }

    static std::vector<std::string> shopIds() {
        std::vector<std::string> ids;
        for (const IAPProductDef& offer : appManager().getInAppProductListFromLocal())
            ids.push_back(offer.productId);
        return ids;
    }
    static std::vector<platform::Document> cloudRecords() {
        using Found = platform::Answer<std::vector<platform::Document>>;
        return answerTo<Found>(platform::cloud(), &platform::Cloud::find,
                               BackendManager::CreateQuery("UserIAP"))
            .value;
    }

    std::vector<int> answers;
};

// The match takes case and the full name into account: Russian Federation has its own tier, while
// Russia and india fall back to the general product.
TEST(AdFreeTiers, CountriesMatchByTheirExactName) {
    const std::pair<const char*, const char*> cases[] = {{"United States", "pellora111"},
                                                         {"France", "pellora112"},
                                                         {"Russian Federation", "pellora112"},
                                                         {"India", "pellora113"},
                                                         {"Russia", "adfree"},
                                                         {"india", "adfree"},
                                                         {"UnKnown", "adfree"}};
    for (const auto& [country, id] : cases) EXPECT_EQ(adFreeProductIdFor(country), id) << country;
}

TEST_F(PurchasesTest, TheShopListsOneAdFreeProductWithPricesAndAVideo) {
    startServices();
    profile().country = "France";
    // Row 0 is the video, followed by the ad-free product for the player's country and then the
    // gem packs. Owning ad-free removes only the second row.
    EXPECT_THAT(shopIds(), ElementsAre("0", "pellora112", "pellora1", "pellora2", "pellora3", "pellora4"));
    const auto rows = appManager().getInAppProductListFromLocal();
    EXPECT_EQ(rows[0].qty, appManager().getRewardsCount(RewardTypes::VIDEOAD));
    EXPECT_EQ(rows[1].localPrice, "$2.99");

    profile().isAddFree = Status::YES;
    EXPECT_THAT(shopIds(), ElementsAre("0", "pellora1", "pellora2", "pellora3", "pellora4"));
}

TEST_F(PurchasesTest, GemsAreGrantedOnTheLiveProfileAndReported) {
    startServices();
    // Set on the live profile without saving, so the saved total of 607, made of 7 and 600, proves
    // that the grant builds on the profile in memory.
    profile().currency = 7;
    buy(product("pellora2"));

    EXPECT_THAT(answers, ElementsAre(100));
    const auto saved = DatabaseManager::GetUserProfile();
    EXPECT_EQ(saved->currency, 607);
    EXPECT_EQ(saved->isIAPUser, Status::YES);
    // The profile's revenue becomes 3 for a price of 2.99, while the reported purchase keeps the
    // exact price.
    EXPECT_EQ(saved->iapRev, "3");
    EXPECT_EQ(unconfirmed(), 0u);
    EXPECT_EQ(events("attribution", "af_purchase").at(0)["params"]["af_revenue"], "2.99");
    EXPECT_EQ(events("attribution", "Pouch of Diamonds").size(), 1u);
    EXPECT_EQ(events("analytics", "purchase").size(), 1u);

    const json document = cloudRecords().at(0).fields;
    EXPECT_EQ(document["productId"], "pellora2");
    EXPECT_EQ(document["userId"], saved->userId.str());
    EXPECT_FALSE(document.contains("iapOrder"));
}

TEST_F(PurchasesTest, ADevelopersPurchaseIsGrantedButNotReported) {
    startServices();
    // The player's own id in this list silences the purchase report, but the gems are still
    // granted.
    uiGlobals().developerIds = {profile().userId};
    const int before = savedGems();
    buy(product("pellora1"));
    EXPECT_THAT(answers, ElementsAre(100));
    EXPECT_EQ(savedGems(), before + 100);
    EXPECT_TRUE(events("attribution", "af_purchase").empty());
}

TEST_F(PurchasesTest, ADiscountedItemOfTheRemoteCatalogueReachesTheSavedInventory) {
    json hammers = row("hammers", IAPProductType::Hammer, 3);
    // The discount raises the quantity from 3 to 5. The inventory receives 5, while the report
    // still carries the regular 3.
    hammers.update({{"discQty", 5}, {"isDiscAvailable", 100}});
    publishCatalogue(json::array({hammers}));
    startServices();
    EXPECT_FALSE(appManager().isIAPDiscAvailable());
    // The item's own discount mark is not enough: until an expiry date in the future is stored, no
    // discount is available.
    setStoredDate("IAPDiscExpiryTime", clocks().now().addDays(1));
    // The published catalogue replaces the built-in packs, so its only product is the last row of
    // the shop.
    buy(appManager().getInAppProductListFromLocal().back());

    EXPECT_THAT(answers, ElementsAre(100));
    EXPECT_EQ(events("attribution", "IAP").at(0)["params"]["af_quantity"], "3");
    // After a restart the inventory has to come from saved data, so the count proves that the
    // grant was stored.
    startAgain();
    EXPECT_EQ(InventoryManager::Instance().GetPowerupQuantity(0), 5);

    skipHours(48);
    EXPECT_FALSE(appManager().isIAPDiscAvailable());
    // The expiry date has passed by now, and a feature entry of this type turns the discount on
    // again without it.
    globals().fc.emplace_back().type = FeaturesTypes::isIAPDiscAvailable;
    EXPECT_TRUE(appManager().isIAPDiscAvailable());
}

TEST_F(PurchasesTest, APaymentCutShortIsGrantedExactlyOnce) {
    startServices();
    const int before = savedGems();
    startBuying(product("pellora2"));
    // No time runs after the tap, so the payment is in the ledger but not yet granted. This copy
    // of the ledger is used again below.
    tap("#store-buy");
    const std::string paidButUnconfirmed = ledger();
    ASSERT_EQ(savedGems(), before);

    startAgain();
    EXPECT_EQ(savedGems(), before + 600);
    EXPECT_EQ(unconfirmed(), 0u);

    // As if the app had been killed between the save and telling the store.
    writeDataFile("store.json", paidButUnconfirmed);
    // The store offers a payment that the saved profile already contains. It must be confirmed
    // without a second grant, so the gems stay at 600 more and there is still one cloud record.
    startAgain();
    EXPECT_EQ(savedGems(), before + 600);
    EXPECT_EQ(unconfirmed(), 0u);
    EXPECT_EQ(cloudRecords().size(), 1u);
}

TEST_F(PurchasesTest, APaymentStaysWithTheStoreWhileItsGrantCannotBeSaved) {
    const auto alterPreferences = [&](const char* statement) {
        platform::Sqlite preferences(dataDir() / "preferences.db");
        // The game's own journal mover may hold the write lock for a moment.
        preferences.waitForWriters(std::chrono::seconds(10));
        preferences.run(statement);
    };
    startServices();
    const int before = savedGems();
    // The trigger aborts every insert into the preferences table, so the grant cannot be saved and
    // the payment must remain unconfirmed.
    alterPreferences("CREATE TRIGGER full BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'full'); END");
    buy(product("pellora1"));
    EXPECT_THAT(answers, ElementsAre(-100));
    EXPECT_EQ(unconfirmed(), 1u);

    // The restart and the start of the services are separate steps here, because the trigger has
    // to be gone before the start picks up the open payment.
    restart();
    alterPreferences("DROP TRIGGER full");
    startServices();
    EXPECT_EQ(savedGems(), before + 100);
    EXPECT_EQ(unconfirmed(), 0u);
}

TEST_F(PurchasesTest, EveryPurchaseThatFailsIsAnsweredOnce) {
    platform::settings().online = false;
    startServices();
    const int before = savedGems();
    // The connection returns only after the services have started without a store. The first
    // purchase therefore fails, and a later try succeeds with no restart.
    platform::settings().online = true;
    startBuying(product("pellora111"));
    EXPECT_THAT(answers, ElementsAre(-100)) << "the store was not set up";
    buy(product("pellora111"));
    EXPECT_THAT(answers, ElementsAre(-100, 100));
    answers.clear();

    startBuying(product("pellora111"));
    EXPECT_THAT(answers, ElementsAre(-100)) << "owned already";

    // A copy of a real product under an id the store does not list. The player owns ad-free at
    // this point, and that must not turn the failure into a success.
    IAPProductDef unlisted = product("pellora1");
    unlisted.productId = "withdrawn";
    startBuying(unlisted);
    EXPECT_THAT(answers, ElementsAre(-100, -100)) << "owning ad-free is no gem pack";

    startBuying(product("pellora1"));
    tap("#store-cancel");
    runSeconds(1);
    EXPECT_THAT(answers, ElementsAre(-100, -100, -100));
    EXPECT_EQ(savedGems(), before);
}

TEST_F(PurchasesTest, AReplacedPurchaseIsStillGranted) {
    startServices();
    const int before = savedGems();
    startBuying(product("pellora1"));
    // The dialog of the first product is still open, so the tap pays for that one. Both requests
    // have been answered with -100, yet its 100 gems arrive.
    buy(product("pellora4"));
    EXPECT_THAT(answers, ElementsAre(-100, -100));
    EXPECT_EQ(savedGems(), before + 100);
}

TEST_F(PurchasesTest, AdFreeIsRestoredWhateverTheCountry) {
    startServices();
    // Nothing is owned yet, so the restore answers -100 and leaves the status alone.
    appManager().RestoreProducts(record());
    EXPECT_EQ(profile().isAddFree, Status::NO);
    buy(product("pellora113"));
    EXPECT_EQ(profile().adFreeExpiryDt, "2050-01-01");

    profile().isAddFree = Status::NO;
    // Norway is not the country this tier belongs to; the restore has to find the owned product
    // all the same.
    profile().country = "Norway";
    appManager().RestoreProducts(record());
    EXPECT_THAT(answers, ElementsAre(-100, 100, 100));
    EXPECT_EQ(DatabaseManager::GetUserProfile()->isAddFree, Status::YES);

    // With the profile deleted, only the store still knows of the purchase, and the start alone
    // must bring ad-free back.
    DatabaseManager::deleteUserProfile();
    startAgain();
    EXPECT_EQ(profile().isAddFree, Status::YES);
}

TEST_F(PurchasesTest, ARemoteCatalogueThatIsNoListChangesNothing) {
    // An unset catalogue is a plain fact; only a value that is wrong is an error.
    const std::pair<std::optional<json>, bool> cases[] = {
        {std::nullopt, false}, {json::object(), false}, {json{{"productId", "pellora1"}}, true}, {"[", true}};
    for (const auto& [catalogue, isError] : cases) {
        SCOPED_TRACE(catalogue ? catalogue->dump() : "none");
        if (catalogue) publishCatalogue(*catalogue);
        std::vector<std::string> errors;
        const LogListener listener([&](LogLevel level, std::string_view text) {
            if (level >= LogLevel::Error) errors.emplace_back(text);
        });
        startServices();
        setLogEnabled(true);
        refreshCatalogue();
        EXPECT_THAT(answers, ElementsAre(-100));
        EXPECT_FALSE(platform::prefs().hasKey(DatabaseManager::catalogueKey));
        EXPECT_EQ(errors.size(), isError ? 1u : 0u) << testing::PrintToString(errors);
        // The answers belong to the fixture and would otherwise carry over into the next case.
        answers.clear();
        restart();
    }
}

TEST_F(PurchasesTest, AnOfflineRefreshIsAnsweredOnceAndTriedAgain) {
    publishCatalogue(json::array({row("sack", IAPProductType::COINS, 9)}));
    platform::settings().online = false;
    startServices();
    refreshCatalogue();
    EXPECT_THAT(answers, ElementsAre(-100));

    platform::settings().online = true;
    // The catalogue arrives through a retry the test did not ask for. That retry does not answer
    // the first request again, so only the new refresh adds a 100.
    runSeconds(122);
    EXPECT_THAT(shopIds(), ElementsAre("0", "sack"));
    refreshCatalogue();
    EXPECT_THAT(answers, ElementsAre(-100, 100));
}

TEST_F(PurchasesTest, ARefreshIsAnsweredWhenTheBackendCannotStart) {
    // A directory in the place of the database file keeps the backend from opening it.
    std::filesystem::create_directory(dataDir() / "cloud.db");
    startServices();
    ASSERT_FALSE(globals().isBackendInit);
    refreshCatalogue();
    EXPECT_THAT(answers, ElementsAre(-100));
}

}  // namespace
}  // namespace pellora

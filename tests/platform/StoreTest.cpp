/*
 * Plays purchases through the store's dialog and checks which payments and failures come back and
 * what store.json keeps over restarts. purchase() leads to a dialog; after a tap on buy the
 * payment is booked, reaches the purchased listener later and comes back at each new start until
 * confirm() is called for it. connect() registers the listeners and offers the products, so it is
 * repeated after each restart, while paid and failures stay in the fixture and gather over the
 * runs.
 */
#include <gmock/gmock.h>

#include "platform/store/Store.h"
#include "support/Answers.h"
#include "support/PlatformTest.h"
#include "support/Ui.h"

namespace pellora::platform {
namespace {

using testing::ElementsAre;

class TestStoreTest : public PlatformTest {
protected:
    Outcome connect() {
        // The listeners come before initialize(), as payments left unconfirmed by an earlier run
        // arrive once the store is connected.
        store().purchased.add(appOwner(), [this](const Purchase& purchase) { paid.push_back(purchase); });
        store().purchaseFailed.add(appOwner(), [this](const std::string&, PurchaseFailure failure) {
            failures.push_back(nameOf(failure));
        });
        Outcome outcome = answerTo<Outcome>(
            store(), &Store::initialize,
            std::vector<ProductDefinition>{{"gems", ProductKind::Consumable, "Some Gems", "$0.99"},
                                           {"quiet", ProductKind::NonConsumable, "No Ads", "$2.99"},
                                           {"priceless"}});
        runFrames(1);
        return outcome;
    }

    // Returns right after the tap, before the payment is delivered, so callers let time pass
    // before they look for it in paid.
    static void buy(const std::string& productId) {
        store().purchase(productId);
        waitFor("#store-buy");
        tap("#store-buy");
    }

    std::vector<Purchase> paid;
    std::vector<std::string_view> failures;
};

TEST_F(TestStoreTest, SellsAConsumableAgainAndANonConsumableOnce) {
    ASSERT_TRUE(connect().ok());
    for (const char* id : {"gems", "gems", "quiet"}) {
        buy(id);
        // Going back once buy was tapped must not undo the sale.
        pressBack();
        runSeconds(1);
        store().confirm(paid.back());
    }
    ASSERT_EQ(paid.size(), 3);
    EXPECT_NE(paid[0].transactionId, paid[1].transactionId);
    EXPECT_TRUE(engine().focused());

    restart();
    ASSERT_TRUE(connect().ok());
    EXPECT_FALSE(store().product("gems")->owned);
    EXPECT_TRUE(store().product("quiet")->owned);
    store().purchase("quiet");
    runFrames(1);
    EXPECT_THAT(failures, ElementsAre("DuplicateTransaction"));
    EXPECT_EQ(paid.size(), 3);
}

TEST_F(TestStoreTest, AFolderInThePlaceOfTheLedgersDraftDoesNotStopAPurchase) {
    // A folder cannot be overwritten the way a leftover file could, so the purchase has to succeed
    // in spite of it.
    std::filesystem::create_directories(dataDir() / "store.json.tmp");
    restart();
    ASSERT_TRUE(connect().ok());
    buy("gems");
    pressBack();
    runSeconds(1);
    ASSERT_EQ(paid.size(), 1);
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(exists(dataDir() / "store.json"));
}

TEST_F(TestStoreTest, APaymentComesBackAtEveryStartUntilItIsConfirmed) {
    ASSERT_TRUE(connect().ok());
    buy("gems");
    EXPECT_TRUE(exists(dataDir() / "store.json")) << "A kill now would lose the payment";
    ASSERT_TRUE(paid.empty());

    // The first start delivers the payment again, the second delivers it once more and confirms
    // it, and the third brings nothing: two in total, with the same transaction id.
    for (int start = 0; start < 3; ++start) {
        restart();
        ASSERT_TRUE(connect().ok());
        if (start == 1) store().confirm(paid.at(1));
    }
    ASSERT_EQ(paid.size(), 2);
    EXPECT_EQ(paid[0].productId, "gems");
    EXPECT_EQ(paid[0].transactionId, paid[1].transactionId);
}

TEST_F(TestStoreTest, EveryPurchaseThatDoesNotHappenIsAnsweredOnce) {
    ASSERT_TRUE(connect().ok());
    // The first two are unavailable, the first gems opens the dialog, and the second gems is
    // refused because that purchase is pending. With the cancel, the step back and the offline
    // try, six purchases give six failures.
    for (const char* id : {"unknown", "priceless", "gems", "gems"}) store().purchase(id);
    EXPECT_TRUE(failures.empty());
    waitFor("#store-cancel");
    EXPECT_TRUE(showsText("$0.99"));
    tap("#store-cancel");

    store().purchase("gems");
    runFrames(1);
    pressBack();

    settings().online = false;
    store().purchase("gems");
    runSeconds(1);
    EXPECT_THAT(failures, ElementsAre("ProductUnavailable", "ProductUnavailable", "ExistingPurchasePending",
                                      "UserCancelled", "UserCancelled", "PurchasingUnavailable"));
    EXPECT_TRUE(paid.empty());
}

TEST_F(TestStoreTest, OfflineItDoesNotConnect) {
    settings().online = false;
    EXPECT_FALSE(connect().ok());
    EXPECT_FALSE(store().isInitialized());
    EXPECT_FALSE(store().product("gems"));
}

TEST_F(TestStoreTest, ABadEntryOfTheBooksCostsOnlyItself) {
    const std::string badEntries[] = {"5",
                                      "null",
                                      "[]",
                                      "\"\xff\"",
                                      "NaN",
                                      "{}",
                                      R"({"productId":"gems"})",
                                      R"({"productId":"gems","transactionId":7})",
                                      "{\"productId\":\"gems\",\"transactionId\":\"\xed\xa0\x80\"}"};
    for (const std::string& bad : badEntries) {
        SCOPED_TRACE(bad);
        restart();
        paid.clear();
        // The bad entry stands in three places, before and after the sound ones, so stopping at it
        // or dropping its list would lose quiet or paid-1.
        writeDataFile("store.json",
                      fmt::format(R"({{"owned":[{0},"quiet"],"unconfirmed":[{0},{{"productId":"gems",)"
                                  R"("transactionId":"paid-1"}},{0}]}})",
                                  bad));
        ASSERT_TRUE(connect().ok());
        runFrames(1);
        EXPECT_FALSE(files().exists("store.json.damaged"));
        EXPECT_TRUE(store().product("quiet")->owned);
        ASSERT_EQ(paid.size(), 1);
        EXPECT_EQ(paid[0].productId, "gems");
        EXPECT_EQ(paid[0].transactionId, "paid-1");
    }
}

TEST_F(TestStoreTest, DamagedBooksAreKeptAsideAndAPaymentThatCannotBeBookedFails) {
    // Here the list itself is wrong, not one entry of it, so the whole file is set aside.
    writeDataFile("store.json", R"({"owned": 5})");
    ASSERT_TRUE(connect().ok());
    EXPECT_TRUE(files().exists("store.json.damaged"));

    // Turns store.json into a folder, so the payment cannot be booked; it has to be answered as a
    // failure and leave the product unowned.
    writeDataFile("store.json/in the way", "");
    buy("quiet");
    runSeconds(1);
    EXPECT_THAT(failures, ElementsAre("Unknown"));
    EXPECT_FALSE(store().product("quiet")->owned);
}

}  // namespace
}  // namespace pellora::platform

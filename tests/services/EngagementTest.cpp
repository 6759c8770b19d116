/*
 * Exercises what brings a player back: rewards, the daily bonus, prompts, cached leaderboard pages
 * and gifts left in the cloud. The fixture starts the services in its constructor, and the tests
 * then move the virtual clock, change the profile or save feature records before asking AppManager
 * again. Gifts take two steps, finding one with hasGift and taking it with applyGift, and several
 * tests change the stored gift or the connection between the two. StrangersGiftTest repeats the
 * gift checks against both kinds of store.
 */
#include <gmock/gmock.h>

#include "board/progress/MilestoneManager.h"
#include "foundation/records/FeaturesTypes.h"
#include "foundation/state/UIGlobals.h"
#include "support/GameServer.h"
#include "support/ServicesTest.h"

namespace pellora {
namespace {

using platform::prefs;

class EngagementTest : public ServicesTest {
protected:
    EngagementTest() { startServices(); }

    static void leaveGift(const nlohmann::json& gift) {
        platform::cloud().set("UserDataRestore", profile().userId, gift);
    }

    // Has three outcomes: true, false, or empty when no answer came within three frames. A
    // comparison with false therefore also demands that an answer arrived.
    static std::optional<bool> hasGift() {
        const Scope asking;
        std::optional<bool> answer;
        appManager().GetDataRestoreStatus(asking, [&](bool available) { answer = available; });
        runFrames(3);
        return answer;
    }

    /// Whether the gift found was granted.
    static bool applyGift() {
        const Scope asking;
        std::optional<bool> granted;
        appManager().ApplyDataRestore(asking, [&](bool given) { granted = given; });
        EXPECT_TRUE(runUntil([&] { return granted.has_value(); }));
        return granted.value_or(false);
    }

    // Bound once, when the fixture is built. The static helpers call appManager() each time
    // instead, so they still work after a restart().
    AppManager& app = appManager();
};

TEST_F(EngagementTest, AConfiguredRewardListReplacesTheBuiltInOne) {
    app.giveReward(RewardTypes::VIDEOAD);
    app.giveReward(RewardTypes::ADBREAK);
    // The profile starts with 50: the video adds 20 and the ad break 1, which makes 71. Just the
    // video shows up as an earning event.
    EXPECT_EQ(DatabaseManager::GetUserProfile()->currency, 71);
    ASSERT_EQ(events("analytics", "earn_virtual_currency").size(), 1);
    EXPECT_EQ(events("analytics", "earn_virtual_currency").at(0)["params"]["Rewarded Video"], 20);

    // A configured list replaces the built-in one entirely, even when it is damaged or empty. The
    // amount then drops to 0 and doesn't fall back to 20. None of the lists has an entry for the
    // ad break, so that reward is refused each time.
    const std::pair<const char*, int> cases[] = {{R"([{"type": 40, "hints": 35}])", 35}, {"[{", 0}, {"", 0}};
    for (const auto& [list, videoGems] : cases) {
        DatabaseManager::SaveFeaturesConfig({{.type = FeaturesTypes::RewardDef, .tag1 = list}});
        EXPECT_EQ(app.getRewardsCount(RewardTypes::VIDEOAD), videoGems) << list;
        EXPECT_FALSE(app.giveReward(RewardTypes::ADBREAK));
    }
    EXPECT_EQ(profile().currency, 71);
}

TEST_F(EngagementTest, TheDailyBonusGoesByTheCalendar) {
    EXPECT_FALSE(app.isDRAvailable_v2(true)) << "No pop-up straight after the install";
    // A stored date that can't be read counts as no bonus taken yet, so the player is not locked
    // out.
    prefs().setString(UIGlobals::lastDailyRewardGotDTKey, "garbage");
    EXPECT_TRUE(app.doShowDRNoti());

    clocks().setVirtualDate(DateTime::of(2025, 3, 10, 23, 59));
    setStoredDate(UIGlobals::lastDailyRewardGotDTKey, clocks().now());
    EXPECT_FALSE(app.doShowDRNoti());
    // One minute after 23:59 is enough, because the calendar day decides and not a span of 24
    // hours.
    clocks().setVirtualDate(DateTime::of(2025, 3, 11));
    EXPECT_TRUE(app.isDRAvailable_v2(true));
    // The first positive answer uses up the pop-up for that day. The notification stays due, since
    // the bonus itself has not been taken.
    EXPECT_FALSE(app.isDRAvailable_v2(true));
    EXPECT_TRUE(app.doShowDRNoti());
}

TEST_F(EngagementTest, EachAnswerSilencesTheRatePromptForItsOwnTime) {
    constexpr int declined = 0;
    const std::pair<int, int> cases[] = {{5, 45}, {4, 7}, {3, 15}, {declined, 7}};
    for (const auto& [stars, days] : cases) {
        ASSERT_TRUE(app.doShowRatePopUp());
        if (stars == declined) {
            app.onNativeRatePopUpCancel({});
        } else {
            app.onNativeRatePopUpShown({}, stars);
        }
        app.loadRatePopupDate();
        // For five stars this skips 44 of the 45 days and the prompt must still be silent. Moving
        // on to the next midnight then completes the period, which the ASSERT_TRUE at the top of
        // the following round confirms.
        skipHours((days - 1) * 24);
        EXPECT_FALSE(app.doShowRatePopUp()) << stars;
        clocks().setVirtualDate(clocks().now().date().addDays(1));
    }
}

TEST_F(EngagementTest, PromptsComeFromTheirRecordsUntilDeclinedTooOften) {
    EXPECT_FALSE(app.getRatePopUp().doShow);
    DatabaseManager::SaveFeaturesConfig(
        {{.type = FeaturesTypes::APP_REVIEW, .tag3 = "1", .tag4 = "Rate us in the Store?"},
         {.type = FeaturesTypes::AdFreePopPup}});
    // The title is the record's tag4 with "Store" turned into "Play Store". The record sets no
    // message, so that stays empty.
    EXPECT_EQ(app.getRatePopUp().Title.str(), "Rate us in the Play Store?");
    EXPECT_EQ(app.getRatePopUp().Message.str(), "");

    // Each pass declines the prompt it was given. After two refusals GetPopUpByType stops showing
    // it, while getRatePopUp, checked after the loop, doesn't go by that count.
    for (const bool shown : {true, true, false}) {
        const PopUp popUp = app.GetPopUpByType(PopUpType::APP_REVIEW);
        EXPECT_EQ(popUp.doShow, shown);
        app.onNativeRatePopUpCancel(popUp);
    }
    EXPECT_TRUE(app.getRatePopUp().doShow);

    EXPECT_TRUE(app.GetPopUpByType(PopUpType::ADFREE).doShow);
    // Owning the ad-free game is enough to silence its offer, even though the record is still
    // there.
    profile().isAddFree = Status::YES;
    EXPECT_FALSE(app.GetPopUpByType(PopUpType::ADFREE).doShow);
}

TEST_F(EngagementTest, TheNicknamePromptComesEveryTwoDays) {
    EXPECT_TRUE(app.doShowNameChangerPopup());
    // The positive answer above starts the wait, so 47 hours are too few and the 48th brings the
    // prompt back.
    skipHours(47);
    EXPECT_FALSE(app.doShowNameChangerPopup());
    skipHours(1);
    EXPECT_TRUE(app.doShowNameChangerPopup());
}

TEST_F(EngagementTest, CachedPagesHoldForThreeDaysAtTheSameBestScore) {
    // A damaged page reads as no page, and having it in the preferences doesn't count as a valid
    // cache.
    prefs().setString("LB_10", "{damaged");
    EXPECT_FALSE(app.getSavedLB("LB_10"));
    EXPECT_FALSE(app.isOfflineLBApplied());

    app.saveLB({{.firstName = "Ann"}}, "LB_10");
    // A second save under the same key is ignored while the cache holds, so Ann's page stays.
    app.saveLB({{.firstName = "Bob"}}, "LB_10");
    EXPECT_EQ(app.getSavedLB("LB_10").value().at(0).firstName.str(), "Ann");
    EXPECT_TRUE(app.isOfflineLBApplied());

    profile().maxScore = 5;
    EXPECT_FALSE(app.isOfflineLBApplied());
    skipHours(71);
    // Saving under another key makes the cache valid for the new best score but doesn't restart
    // its age: 71 hours plus the one below reach the three days, counted from the first save.
    app.saveLB({}, "LB_1000");
    EXPECT_TRUE(app.isOfflineLBApplied());
    skipHours(1);
    EXPECT_FALSE(app.isOfflineLBApplied());

    app.clearSaveData();
    EXPECT_FALSE(app.getSavedLB("LB_10"));
    // The page saved as LB_1000 survives the clearing. It is an empty list, which still counts as
    // a saved page.
    EXPECT_TRUE(app.getSavedLB("LB_1000"));
}

TEST_F(EngagementTest, AGiftIsGrantedOnceAndNeverLowersAScore) {
    EXPECT_EQ(hasGift(), false);
    profile().setScore(120'000);
    // The gift's 80,000 lies between the best score and the running score. It must lift the first
    // from 70,000 and leave the second at 120,000.
    profile().maxScore = 70'000;
    leaveGift({{"coins", 500}, {"isAdFree", 100}, {"score", 80'000}});

    std::optional<bool> granted;
    // Applies the gift from inside the answer that found it, the earliest moment at which a caller
    // can do so.
    app.GetDataRestoreStatus(
        appOwner(), [&](bool) { app.ApplyDataRestore(appOwner(), [&](bool given) { granted = given; }); });
    EXPECT_EQ(hasGift(), false) << "This read was made before the gift was marked as used";
    ASSERT_TRUE(runUntil([&] { return granted.has_value(); }));
    EXPECT_TRUE(*granted);
    EXPECT_EQ(hasGift(), false);
    EXPECT_FALSE(applyGift());

    const auto stored = DatabaseManager::GetUserProfile();
    // The starting 50 plus the gift's 500.
    EXPECT_EQ(stored->currency, 550);
    EXPECT_EQ(stored->isAddFree, Status::YES);
    EXPECT_EQ(stored->score(), 120'000);
    EXPECT_EQ(stored->maxScore, 80'000);
    EXPECT_GT(MilestoneManager::Instance().GetTargetMilestone(), 120'000);
    EXPECT_THAT(fakeSession().calls, testing::Contains("UpdateOnlyScoreAndSave"));
}

TEST_F(EngagementTest, AGiftIsGrantedOnlyOnceItIsTaken) {
    profile().currency = 50;
    // Leaves a gift and has the app find it, so that the app holds what it read when the stored
    // document is changed afterwards.
    const auto offered = [&](const nlohmann::json& gift) {
        leaveGift(gift);
        return hasGift() == true;
    };
    // Changed behind the game's back: another copy of the data folder took it, or the maker replaced it.
    ASSERT_TRUE(offered({{"coins", 500}}));
    // The stored gift no longer equals the one that was found, so taking it fails and neither 500
    // nor 600 is granted.
    leaveGift({{"coins", 600}});
    EXPECT_FALSE(applyGift());
    ASSERT_TRUE(offered({{"coins", 500}}));
    // Taking a gift needs the cloud. Offline nothing is granted, and the gift remains for a later
    // attempt.
    platform::settings().online = false;
    EXPECT_FALSE(applyGift());
    platform::settings().online = true;
    EXPECT_EQ(DatabaseManager::GetUserProfile()->currency, 50);
    EXPECT_EQ(hasGift(), true) << "A gift that could not be taken is offered again";

    // The app ends between the take and the grant: the gift is gone rather than granted twice.
    app.ApplyDataRestore();
    // No frame runs after the call above, so the app ends before it can hear how the take went.
    restart();
    startServices();
    EXPECT_EQ(hasGift(), false);
    EXPECT_FALSE(applyGift());
    // An upper bound: 50 plus a single grant of 500. A second grant would show as 1050.
    EXPECT_LE(DatabaseManager::GetUserProfile()->currency, 550);
}

TEST_F(EngagementTest, AnUnreadableGiftIsNoneAndAFailedReadIsNotAnswered) {
    // Text in place of a number leaves nothing to grant, so the answer is a definite no. The
    // offline read below has no answer at all, which keeps "no gift" apart from "not known".
    leaveGift({{"coins", "plenty"}});
    EXPECT_EQ(hasGift(), false);
    platform::settings().online = false;
    EXPECT_EQ(hasGift(), std::nullopt);
}

enum class Store { CloudDb, GameServer };

/// A gift is a document that anyone who reaches the database may have written.
class StrangersGiftTest : public EngagementTest, public testing::WithParamInterface<Store> {
protected:
    StrangersGiftTest() {
        if (GetParam() == Store::CloudDb) return;
        // The server has to be running and its address written to the settings before the restart,
        // because the new app is the one that will use it.
        writeSettings({{"cloudUrl", server.emplace().url()}});
        // The restart makes a new app, so the test reaches it through appManager(), not `app`.
        restart();
        startServices();
    }

    /// On a shared server only its owner can leave a gift.
    void leaveGift(const nlohmann::json& gift) {
        if (!server) return EngagementTest::leaveGift(gift);
        server->database().ownerValue(
            "INSERT INTO pellora.documents VALUES ('UserDataRestore', $1, $2) "
            "ON CONFLICT (collection, id) DO UPDATE SET body = excluded.body",
            {profile().userId.str(), gift.dump()});
    }

    std::optional<GameServer> server;
};

TEST_P(StrangersGiftTest, OnlyWholeAmountsFromZeroUpAreGranted) {
    // A player's game logs nothing; a developer's does.
    setLogEnabled(true);
    std::vector<std::string> warnings;
    const LogListener listener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) warnings.emplace_back(text);
    });
    profile().currency = 50;
    profile().setScore(1'000);
    profile().maxScore = 1'000;

    // One value for each way to be wrong: negative, far too large, text, one above the largest
    // 32-bit integer, a fraction and null.
    const nlohmann::json refused[] = {-1'000'000, 1e308, "x", 2'147'483'648, 2.5, nullptr};
    for (const nlohmann::json& amount : refused) {
        // With both amounts refused nothing is left to give, so the document doesn't count as a
        // gift.
        leaveGift({{"coins", amount}, {"score", amount}});
        EXPECT_EQ(hasGift(), false) << amount;
        // The valid isAdFree makes this a gift again. The bad amounts are dropped one by one
        // rather than spoiling the whole document, and "Coins" is checked under its other spelling
        // too.
        leaveGift({{"Coins", amount}, {"score", amount}, {"isAdFree", Status::YES}});
        ASSERT_EQ(hasGift(), true) << amount;
        EXPECT_TRUE(applyGift()) << amount;

        const auto stored = DatabaseManager::GetUserProfile();
        EXPECT_EQ(stored->currency, 50) << amount;
        EXPECT_EQ(stored->maxScore, 1'000) << amount;
        EXPECT_EQ(stored->isAddFree, Status::YES) << amount;
        EXPECT_EQ(hasGift(), false) << amount;
    }
    EXPECT_THAT(warnings, testing::Contains("GetUserGift: ignored Coins = -1000000"));
    EXPECT_THAT(warnings, testing::Contains("GetUserGift: ignored score = \"x\""));

    // The two ends of the accepted range. Zero coins are valid and leave the balance at 50, while
    // the largest 32-bit integer becomes the best score.
    leaveGift({{"coins", 0}, {"score", 2'147'483'647}});
    ASSERT_EQ(hasGift(), true);
    EXPECT_TRUE(applyGift());
    EXPECT_EQ(DatabaseManager::GetUserProfile()->currency, 50);
    EXPECT_EQ(DatabaseManager::GetUserProfile()->maxScore, 2'147'483'647);
}

INSTANTIATE_TEST_SUITE_P(BothStores, StrangersGiftTest, testing::Values(Store::CloudDb, Store::GameServer),
                         [](const auto& info) {
                             return info.param == Store::CloudDb ? "CloudDb" : "GameServer";
                         });

}  // namespace
}  // namespace pellora

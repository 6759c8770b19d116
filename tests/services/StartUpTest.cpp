#include <gmock/gmock.h>

#include "foundation/prefs/PrefKeys.h"
#include "foundation/records/FeaturesTypes.h"
#include "foundation/state/UIGlobals.h"
#include "services/purchases/IAPManager.h"
#include "support/ServicesTest.h"

namespace pellora {
namespace {

using platform::prefs;
using testing::Contains;
using testing::ElementsAre;

class ServicesStartUp : public ServicesTest {};

TEST_F(ServicesStartUp, AnEmptyFolderNeedsNoSetUp) {
    startServices();

    EXPECT_THAT(fakeSession().calls, ElementsAre("CheckAndMigrateOldData", "CheckOldGameDataScore"));
    EXPECT_TRUE(globals().isBackendInit);
    EXPECT_TRUE(AdsManager::instance().isIntsLoaded());
    EXPECT_TRUE(AdsManager::instance().isRewardedVideoAvailable());
    EXPECT_NE(IAPManager::instance->GetProductPriceFromStore("pellora1"), "");
    EXPECT_EQ(prefs().getString(PrefKeys::isAPNSRegistered), "yes");

    const auto stored = DatabaseManager::GetUserProfile();
    EXPECT_EQ(stored->country.str(), "United States");
    EXPECT_EQ(stored->installDt.str(), "2025-03-10 12:00:00");
    EXPECT_EQ(stored->network.str(), "Organic");
    EXPECT_FALSE(stored->pushDeviceToken.empty());
}

TEST_F(ServicesStartUp, LaterStartsKeepTheInstallDataAndCountOneSessionEach) {
    startServices();
    const std::string userId = profile().userId;
    EXPECT_EQ(prefs().getInt(PrefKeys::sessionCount), 11);
    prefs().setInt("levelSinceLastAd", 4);
    prefs().setString("lastTimeRVShown", "not a date");

    const DateTime later = DateTime::of(2025, 3, 12, 8);
    restart({.seed = 1, .virtualDate = later});
    startServices();
    EXPECT_EQ(getStoredDate("appLaunchDt"), later);
    EXPECT_EQ(getStoredDate("lastTimeRVShown"), later.addSeconds(-1000));
    EXPECT_EQ(profile().installDt.str(), "2025-03-10 12:00:00");
    EXPECT_EQ(profile().userId.str(), userId);
    EXPECT_EQ(prefs().getInt("levelSinceLastAd"), 4);

    startServices();
    EXPECT_EQ(prefs().getInt(PrefKeys::sessionCount), 12);
}

TEST_F(ServicesStartUp, AStepThatThrowsAnswersFailureAndSkipsTheRest) {
    fakeSession().onCheckOldScore = [] { throw std::runtime_error("Broken"); };
    std::vector<int> answers;
    appManager().appStartUp([&](int status) { answers.push_back(status); });
    runSeconds(1);

    EXPECT_THAT(answers, ElementsAre(Constants::Failure));
    EXPECT_FALSE(globals().isBackendInit);
}

TEST_F(ServicesStartUp, AnHourAwayEndsTheFirstSession) {
    Globals::setBackgroundTime(clocks().now().addSeconds(-3599.4));
    startServices();
    EXPECT_FALSE(Globals::IsFirstSessionEnds());

    Globals::setBackgroundTime(clocks().now().addSeconds(-3599.6));
    startServices();
    EXPECT_TRUE(Globals::IsFirstSessionEnds());
}

TEST_F(ServicesStartUp, AGameResetStartsANewSessionUnlessOfflineOrSwitchedOff) {
    startServices();
    const auto playTimeAfterReset = [] {
        appManager().GameOver(30, true);
        return globals().userSession.playTime;
    };
    EXPECT_EQ(playTimeAfterReset(), 0);
    EXPECT_THAT(eventNames("attribution"), Contains("Game Reset"));

    platform::settings().online = false;
    EXPECT_EQ(playTimeAfterReset(), 30);
    platform::settings().online = true;
    DatabaseManager::SaveFeaturesConfig({{.type = FeaturesTypes::UserSession, .tag1 = "soon"}});
    EXPECT_EQ(playTimeAfterReset(), 60);
}

TEST_F(ServicesStartUp, DeletingTheGameKeepsTheBestScore) {
    startServices();
    profile().setScore(900);
    profile().maxScore = 900;
    Globals::reviveMoves.set(3);
    appManager().deleteSavedGame();

    EXPECT_THAT(fakeSession().calls, Contains("ResetSavedGame"));
    EXPECT_EQ(DatabaseManager::GetUserProfile()->score(), 0);
    EXPECT_EQ(DatabaseManager::GetUserProfile()->maxScore, 900);
    EXPECT_EQ(Globals::reviveMoves.get(), 0);
}

TEST_F(ServicesStartUp, OnlyDevelopersGetTheLog) {
    startServices();
    prefs().setInt("IsDeveloperUser", 2);
    EXPECT_FALSE(appManager().isDeveloper());
    EXPECT_FALSE(isLogEnabled());

    prefs().setInt("IsDeveloperUser", 1);
    EXPECT_TRUE(appManager().isDeveloper());
    EXPECT_TRUE(isLogEnabled());

    prefs().deleteKey("IsDeveloperUser");
    uiGlobals().developerIds = {profile().userId};
    EXPECT_TRUE(appManager().isDeveloper());
}

TEST_F(ServicesStartUp, TheSplashLoadsTheFeaturedProfile) {
    FeaturesConfig record;
    record.type = FeaturesTypes::FenlockFbProfile;
    record.tag1 = "id";
    record.tag3 = "Ann";
    DatabaseManager::SaveFeaturesConfig({record});
    appManager().currentScene("SPLASH");
    ASSERT_TRUE(globals().fenlockProfile);
    EXPECT_EQ(globals().fenlockProfile->userId.str(), "id");
    EXPECT_EQ(globals().fenlockProfile->firstName.str(), "Ann");
}

TEST(NumberList, SkipsWhatIsNoNumber) {
    EXPECT_EQ(AppManager::StringToIntArray("1,x,,3"), (std::vector{1, 3}));
}

TEST(ShortScore, HasOneDecimalUnlessItIsWhole) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1k"},
        {1250, "1.3k"},
        {25'000, "25k"},
        {25'010, "25.0k"},
        {999'999, "1000.0k"},
        {1'000'000, "1M"},
        {1'234'567, "1.2M"},
        {2'147'483'647, "2.1B"},
    };
    for (const auto& [score, text] : cases) EXPECT_EQ(AppManager::FormatScore(score), text);
}

}  // namespace
}  // namespace pellora

/*
 * Exercises how the player's profile, the feature config and the product catalogue are kept as
 * JSON text in the preferences, and what is read back when that text is absent, replaced or
 * damaged. The fixture connects a log and makes new players; the tests then save, restart or write
 * raw text under the store's keys and read it back. The config and the catalogue have built-in
 * lists to fall back on, while a missing profile reads as none.
 */
#include <gmock/gmock.h>

#include "foundation/json/Json.h"
#include "foundation/ports/SpecialLogPort.h"
#include "foundation/records/FeaturesTypes.h"
#include "foundation/state/Globals.h"
#include "foundation/store/DatabaseManager.h"
#include "foundation/util/Utillites.h"
#include "support/FakeServices.h"
#include "support/PlatformTest.h"

namespace pellora::DatabaseManager {
namespace {

using platform::prefs;

class StoreTest : public PlatformTest {
protected:
    // Connected before a profile is made, since filling in the defaults already sets the score and
    // so writes to this log. A test that reads the score after a restart connects it anew.
    StoreTest() { connectPort<SpecialLogPort, FakeSpecialLog>(); }

    static std::shared_ptr<UserProfile> newPlayer() {
        auto profile = std::make_shared<UserProfile>();
        profile->populateDefaultValues();
        return profile;
    }
};

TEST_F(StoreTest, ANewPlayerKeepsTheDevicesIdAndGetsAFreshName) {
    const auto first = newPlayer();
    EXPECT_THAT(first->userId.str(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(first->firstName, "Guest 1741608000");
    EXPECT_EQ(first->currency, 50);

    runSeconds(2.5);
    // This call makes a second player whose id matches the first, and in passing stores the name
    // that the next line reads. 2.5 seconds add only 2 to that name, so the fraction is dropped.
    EXPECT_EQ(newPlayer()->userId, first->userId);
    EXPECT_EQ(prefs().getString("firstName"), "Guest 1741608002");
}

TEST_F(StoreTest, GemsAreSpentOnlyWhenThereAreEnoughAndNeverWrapAround) {
    const auto profile = newPlayer();
    // One gem too many is refused without taking any, or the 50 on the next line could not be
    // paid.
    EXPECT_FALSE(profile->SubtractCurrency(51));
    EXPECT_TRUE(profile->SubtractCurrency(50));
    EXPECT_EQ(profile->currency, 0);

    // This one gem makes the next sum 2,147,483,648, one more than an int holds, so the balance
    // has to stop at the maximum.
    profile->AddCurrency(1);
    profile->AddCurrency(std::numeric_limits<int>::max());
    EXPECT_EQ(profile->currency, std::numeric_limits<int>::max());
}

TEST_F(StoreTest, SettingOrReadingTheScoreLeavesALine) {
    const auto& log = connectPort<SpecialLogPort, FakeSpecialLog>();
    const auto profile = newPlayer();
    profile->setScore(5);
    SaveUserProfile(profile);
    // One line comes from filling in the defaults, one from setScore and the third from the save.
    // Only the first has a stack behind it, of which just the beginning is compared.
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::StartsWith("Score: Set to : 0\n Stack: "),
                                                "Score: Set to : 5", "Score: Set to : 5"));
}

TEST_F(StoreTest, ASaveFoldsInTheAdCountsOnceAndDetachesTheOldProfile) {
    const auto old = globals().userProfile = newPlayer();
    old->adFreeExpiryDt = "";
    old->adFreeSubType = 31;
    globals().bnr = 2;
    globals().ints = 1;
    globals().rv = 3;
    SaveUserProfile(globals().userProfile);
    old->currency = 999;
    // The counts must still be 2, 1 and 3 after this second save; adding them again would give 4,
    // 2 and 6. The 999 set on old must not get in either, as the first save put another object
    // into the globals.
    SaveUserProfile(globals().userProfile);

    const UserProfile& current = *globals().userProfile;
    EXPECT_EQ(std::tuple(current.bnr, current.ints, current.rv), std::tuple(2, 1, 3));
    EXPECT_EQ(current.adFreeExpiryDt, "2001-01-01");
    EXPECT_EQ(current.adFreeSubType, 0);
    EXPECT_EQ(current.currency, 50);
}

TEST_F(StoreTest, TheProfileSurvivesARestart) {
    const auto profile = newPlayer();
    profile->setScore(1234);
    SaveUserProfile(profile);
    const auto stored = nlohmann::json::parse(prefs().getString("UserProfileData"));
    EXPECT_EQ(stored.size(), 42u);
    EXPECT_EQ(stored["score"], 1234);
    EXPECT_EQ(stored["siteId"], "");
    // at throws for a missing key, so a null here is really stored.
    EXPECT_TRUE(stored.at("facebookId").is_null());

    restart();
    connectPort<SpecialLogPort, FakeSpecialLog>();
    ASSERT_TRUE(GetUserProfile());
    EXPECT_EQ(toJson(*GetUserProfile()), toJson(*profile));
}

TEST_F(StoreTest, TheCloudCopyHasItsOwnKeys) {
    prefs().setString(profileKey, R"({"userId":"u","isAddFree":100,"score":7,"maxScore":9,"currency":5})");
    globals().userProfile = GetUserProfile();
    globals().AppVersionNumeric = 123;
    // The text is compared whole, so the names and order of the keys count: isAddFree in the store
    // becomes isAdFree here, the version comes from the globals, and the currency is left out.
    EXPECT_EQ(toJson(getUserDataForSync()),
              R"({"userId":"u","firstName":null,"country":null,"currentOS":"android","appVersion":123,)"
              R"("installVersion":0,"installDt":null,"isAdFree":100,"score":7,"maxScore":9,"avatar":null,)"
              R"("hideMe":0,"abTest":null})");
}

TEST_F(StoreTest, TheBuiltInConfigCarriesBothScoreBonusesUntilAListReplacesIt) {
    const FeaturesConfig builtIn = GetFeaturesConfig(FeaturesTypes::GameParam).value();
    EXPECT_EQ(toJson(fromJson<std::vector<Game_Config>>(builtIn.tag5)),
              R"([{"name":"Score1MPercentage","fcData":"150","status":100},)"
              R"({"name":"Score100KPercentage","fcData":"75","status":100}])");
    EXPECT_FALSE(validateDB());

    // Two records share type 19 and the first is the one found, even with isDel at 100. The saved
    // list takes the place of the built-in one rather than adding to it, so GameParam is gone.
    SaveFeaturesConfig({{.type = 19, .title = "first", .isDel = 100}, {.type = 19}, {.type = 105}});
    EXPECT_EQ(GetFeaturesConfig(19).value().title, "first");
    EXPECT_FALSE(GetFeaturesConfig(FeaturesTypes::GameParam));
    restart();
    EXPECT_TRUE(validateDB());
}

TEST_F(StoreTest, TheCatalogueFallsBackOnlyWhenNoneIsStored) {
    EXPECT_EQ(GetIAPProductByType(IAPProductType::ADFREE).value().productId, "pellora111");
    EXPECT_EQ(GetIAPProductById("pellora4").value().qty, 2500);

    SaveIAPConfig({{.productId = "only"}});
    EXPECT_TRUE(GetIAPProductById("only"));
    EXPECT_FALSE(GetIAPProductById("pellora4"));

    // The empty list and the null are stored answers with no products, so neither brings the
    // built-in seven back.
    for (const auto& [text, count] : {std::pair{"", 7u}, {"[]", 0u}, {"null", 0u}}) {
        prefs().setString(catalogueKey, text);
        EXPECT_EQ(GetIAPProductList().size(), count) << text;
    }
}

TEST_F(StoreTest, APlatformSwitchForgetsTheStoredConfigAndCatalogue) {
    EXPECT_EQ(Utillites::getCurrentPlatformCode(), "100");
    SaveFeaturesConfig({{.type = 19, .title = "first"}});
    SaveIAPConfig({{.productId = "only"}});
    SaveUserProfile(newPlayer());
    deleteFCOnPlateformSwitch();
    EXPECT_FALSE(prefs().hasKey(featuresConfigKey));
    EXPECT_FALSE(prefs().hasKey(catalogueKey));
    EXPECT_TRUE(prefs().hasKey(profileKey));

    restart();
    EXPECT_TRUE(GetFeaturesConfig(FeaturesTypes::GameParam));
    EXPECT_TRUE(GetIAPProductById("pellora4"));
    EXPECT_FALSE(GetIAPProductById("only"));
}

TEST_F(StoreTest, DamagedDocumentsCountAsAbsentAndAreKeptAside) {
    struct Case {
        const char* profile;
        const char* list;
    };
    // Text that is not JSON, text cut off in the middle, JSON of the other shape (a list for the
    // profile, an object for the lists) and a bare number.
    const Case cases[] = {{"{oops}", "{oops}"},
                          {R"({"currency":900,"user)", R"([{"type":3000,"ti)"},
                          {R"([{"currency":900}])", R"({"type":3000})"},
                          {"7", "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        prefs().setString(profileKey, c.profile);
        prefs().setString(featuresConfigKey, c.list);
        prefs().setString(catalogueKey, c.list);
        globals().fc.clear();
        EXPECT_FALSE(GetUserProfile());
        EXPECT_FALSE(GetFeaturesConfig(FeaturesTypes::GameParam));
        EXPECT_EQ(GetIAPProductList().size(), 7u);

        // The new profile replaces the damaged one, and the unreadable text must still be found
        // beside it. Each round overwrites the copies of the round before.
        SaveUserProfile(newPlayer());
        EXPECT_EQ(prefs().getString(std::string(profileKey) + ".damaged"), c.profile);
        EXPECT_EQ(prefs().getString(std::string(featuresConfigKey) + ".damaged"), c.list);
        EXPECT_EQ(prefs().getString(std::string(catalogueKey) + ".damaged"), c.list);
    }
}

TEST_F(StoreTest, AFieldThatCannotBeReadTakesItsDefaultAndTheRestIsKept) {
    const auto veteran = newPlayer();
    veteran->currency = 777;
    veteran->maxScore = 12'345;
    veteran->setScore(321);
    const std::string sound = toJson(*veteran);
    // None of these can be read as an int: two are strings, one is far too large, one is 2 to the
    // power of 63, just above the largest signed 64-bit integer, and the last two are a list and
    // an object.
    for (const char* gems : {R"("lots")", "1e308", "9223372036854775808", R"("NaN")", "[50]", "{}"}) {
        SCOPED_TRACE(gems);
        auto damaged = nlohmann::json::parse(sound);
        damaged["currency"] = nlohmann::json::parse(gems);
        damaged["maxScore"] = nlohmann::json::parse(gems);
        prefs().setString(profileKey, damaged.dump());

        const auto profile = GetUserProfile();
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->currency, 0);
        EXPECT_EQ(profile->maxScore, 0);
        EXPECT_EQ(profile->score(), 321);
        EXPECT_EQ(profile->userId, veteran->userId);
        EXPECT_EQ(profile->firstName, veteran->firstName);
        // The document as a whole is readable, so no copy is put aside.
        EXPECT_FALSE(prefs().hasKey(std::string(profileKey) + ".damaged"));
        const std::vector<nlohmann::json> reports = events("crash", "log");
        // back() on an empty vector is undefined, so the test must stop here if nothing was
        // reported.
        ASSERT_FALSE(reports.empty());
        const nlohmann::json reported = reports.back()["params"]["line"];
        EXPECT_THAT(reported.get<std::string>(), testing::HasSubstr("the field currency"));
        EXPECT_THAT(reported.get<std::string>(), testing::Not(testing::HasSubstr(gems))) << "Not its value";
    }

    // A record whose type cannot be read would pass for another type, so it is dropped; so is one that is
    // not a record.
    prefs().setString(featuresConfigKey,
                      R"([{"type":3000,"title":"GameParam","status":[1]},{"type":"x","title":"a"},5,null])");
    globals().fc.clear();
    const auto config = GetFeaturesConfig(FeaturesTypes::GameParam);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->title, "GameParam");
    EXPECT_EQ(config->status, 0);
    // Only the first of the four entries remains, with its unreadable status as 0; the type "x",
    // the 5 and the null were dropped.
    EXPECT_EQ(globals().fc.size(), 1u);
    EXPECT_FALSE(prefs().hasKey(std::string(featuresConfigKey) + ".damaged"));
}

TEST_F(StoreTest, ACloudProfileTakesOverTheStoredTags) {
    const auto cloud = newPlayer();
    cloud->currency = 700;
    deleteUserProfile();
    // With no profile stored there is nothing to take over, and this call does not store the cloud
    // copy.
    SyncUserDetailAsPerCloudProfile(cloud);
    EXPECT_FALSE(GetUserProfile());

    const auto local = newPlayer();
    local->abTest = "colors:B";
    SaveUserProfile(local);
    // The currency in the store now comes from the cloud, while the globals keep the local tag.
    SyncUserDetailAsPerCloudProfile(cloud);
    EXPECT_EQ(GetUserProfile()->currency, 700);
    EXPECT_EQ(globals().userProfile->abTest, "colors:B");
}

TEST_F(StoreTest, LoggingOutKeepsOnlyWhatBelongsToTheDevice) {
    SaveUserProfile(newPlayer());
    for (const char* key : {"music", "isReview", "IsPauseOnBoardingDone", "PrivacyDone", "isIAPUser"}) {
        prefs().setInt(key, 1);
    }
    setStoredDate("installDt", DateTime::of(2024, 5, 1));
    CleanLocalDataBaseOnFBLogout();

    // userId goes as well, although a new player on the same device otherwise keeps it.
    for (const char* key : {profileKey, "userId", "isIAPUser"}) EXPECT_FALSE(prefs().hasKey(key)) << key;
    for (const char* key : {"music", "isReview", "IsPauseOnBoardingDone"})
        EXPECT_EQ(prefs().getInt(key), 1) << key;
    // Not the 1 put in above: the logout leaves 100 here.
    EXPECT_EQ(prefs().getInt("PrivacyDone"), 100);
    EXPECT_EQ(prefs().getString("isFirstLaunch"), "No");
    EXPECT_EQ(getStoredDate("installDt"), DateTime::of(2024, 5, 1));
}

}  // namespace
}  // namespace pellora::DatabaseManager

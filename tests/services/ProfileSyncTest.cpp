#include <gmock/gmock.h>

#include "foundation/prefs/PlayerPrefManager.h"
#include "platform/cloud/server/ServerCloud.h"
#include "platform/location/IpLocation.h"
#include "services/backend/BackendManager.h"
#include "services/profile/PushNotificationsManager.h"
#include "support/GameServer.h"
#include "support/ServicesTest.h"

namespace pellora {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr const char* profiles = BackendManager::Tags::ProfileCollectionTag;
constexpr const char* stampKey = "lastUserProfileSyncDt";

struct FixedLocation : platform::IpLocation {
    std::string reply;

    void lookUp(Lifetime owner, platform::OnAnswer<std::string> then) override {
        platform::answerLater(std::move(owner), std::move(then),
                              platform::Answer<std::string>::success(reply));
    }
};

class ProfileSyncTest : public ServicesTest {
protected:
    /// Also waits for the first write of a new profile.
    static void startAndSettle() {
        startServices();
        runSeconds(14);
    }

    static nlohmann::json ownDocument() { return cloudDocument(profiles, profile().userId); }

    static void saveBest(int best) {
        profile().maxScore = best;
        appManager().updateUserProfile(globals().userProfile, true);
    }

    static void writeNow() { appManager().saveUserProfile(globals().userProfile, UserUpdateEndPoint::LB); }

    void removeMyData() {
        appManager().removeMyData(appOwner(),
                                  [this](int status, const auto&) { removals.push_back(status); });
    }

    std::vector<int> removals;
};

TEST_F(ProfileSyncTest, SavesReachTheCloudOnceADayAndOnlyInTheForeground) {
    startAndSettle();
    EXPECT_EQ(ownDocument().size(), 15);
    EXPECT_EQ(ownDocument()["country"], "United States");
    EXPECT_THAT(ownDocument()["TTL"].get<std::string>(), testing::StartsWith("2025-03-24T12:00:1"));

    skipHours(23.9);
    saveBest(10);
    EXPECT_EQ(DatabaseManager::GetUserProfile()->maxScore, 10);
    EXPECT_EQ(ownDocument()["maxScore"], 0);

    skipHours(0.2);
    globals().IsAppInFG = false;
    saveBest(20);
    EXPECT_EQ(ownDocument()["maxScore"], 0);

    globals().IsAppInFG = true;
    saveBest(30);
    saveBest(40);
    EXPECT_EQ(ownDocument()["maxScore"], 30);
    writeNow();
    EXPECT_EQ(ownDocument()["maxScore"], 40);
}

TEST_F(ProfileSyncTest, FailedWritesLeaveTheEarlierStamp) {
    startAndSettle();
    const std::optional<DateTime> stamp = getStoredDate(stampKey);
    skipHours(25);
    platform::settings().online = false;
    saveBest(10);
    writeNow();
    runFrames(3);
    EXPECT_EQ(getStoredDate(stampKey), stamp);

    platform::settings().online = true;
    saveBest(20);
    EXPECT_EQ(ownDocument()["maxScore"], 20);
}

TEST_F(ProfileSyncTest, HidingAndShowingAreWrittenAtOnceOrElseWithTheNextSave) {
    startAndSettle();
    for (const int status : {Status::YES, Status::NO}) {
        appManager().updateHideMeStatus(status);
        EXPECT_EQ(ownDocument()["hideMe"], status);
    }

    platform::settings().online = false;
    writeNow();
    appManager().updateHideMeStatus(Status::YES);
    runFrames(3);
    platform::settings().online = true;
    saveBest(10);
    EXPECT_EQ(ownDocument()["hideMe"], Status::YES);
}

TEST_F(ProfileSyncTest, AWriteThatTheQuitCutsShortIsMadeAtTheNextStart) {
    startAndSettle();
    platform::settings().online = false;
    appManager().updateHideMeStatus(Status::YES);
    restart();
    startServices();
    EXPECT_EQ(ownDocument()["hideMe"], Status::YES);
}

TEST_F(ProfileSyncTest, ThePushTokenIsStampedEveryThreeDaysOrSoonAfterAChange) {
    startServices();
    const auto stamps = [](double hoursLater, bool changed) {
        skipHours(hoursLater);
        appManager().saveUserPushToken(changed);
        return getStoredDate("lastPushSyncDt") == clocks().now();
    };
    EXPECT_TRUE(stamps(0, false));
    EXPECT_FALSE(stamps(0.01, true));
    EXPECT_TRUE(stamps(0.01, true));
    EXPECT_FALSE(stamps(71, false));
    EXPECT_TRUE(stamps(2, false));
}

TEST_F(ProfileSyncTest, NothingBringsADeletedDocumentBack) {
    startServices();
    removeMyData();
    writeNow();
    runSeconds(15);
    skipHours(25);
    saveBest(10);
    EXPECT_THAT(removals, ElementsAre(Constants::Success));
    EXPECT_THAT(eventNames("analytics"), Contains("Remove Me"));
    EXPECT_TRUE(ownDocument().is_null());

    platform::prefs().setInt("BlockingScreen", Status::YES);
    restart();
    startServices();
    writeNow();
    EXPECT_TRUE(ownDocument().is_null());
}

TEST_F(ProfileSyncTest, AFailedDeletionLeavesTheSyncRunning) {
    appManager().setupUserProfile();
    removeMyData();
    EXPECT_THAT(removals, ElementsAre(Constants::Failure));
    EXPECT_TRUE(globals().analyticsPendingEvtList.empty());

    startServices();
    platform::settings().online = false;
    removeMyData();
    runFrames(3);
    EXPECT_THAT(removals, ElementsAre(Constants::Failure, Constants::Failure));

    platform::settings().online = true;
    profile().maxScore = 10;
    writeNow();
    EXPECT_EQ(ownDocument()["maxScore"], 10);
}

TEST_F(ProfileSyncTest, ADamagedProfileTakesBackWhatItsCloudCopyKnowsBeforeAnyWrite) {
    struct Case {
        const char* name;
        std::function<void(std::string& stored)> damage;
        bool lost;
    };
    const auto replace = [](const char* key, const char* value) {
        return [key, value](std::string& stored) {
            nlohmann::json profile = nlohmann::json::parse(stored);
            profile[key] = "@";
            stored = profile.dump();
            stored.replace(stored.find("\"@\""), 3, value);
        };
    };
    const Case cases[] = {
        {"cut short", [](std::string& stored) { stored.resize(stored.size() / 2); }, true},
        {"overlong", [](std::string& stored) { stored.append(1 << 20, ' '); }, true},
        {"best NaN", replace("maxScore", "NaN"), false},
        {"name not UTF-8", replace("firstName", "\"\xff\""), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        platform::prefs().deleteAll();
        startAndSettle();
        profile().firstName = "Sandy";
        profile().avatar = "7";
        profile().currency = 321;
        saveBest(5'000);
        writeNow();
        ASSERT_EQ(ownDocument()["maxScore"], 5'000);

        std::string stored = platform::prefs().getString(DatabaseManager::profileKey, "");
        c.damage(stored);
        platform::prefs().setString(DatabaseManager::profileKey, stored);
        platform::prefs().flush();
        restart();
        startServices();
        runSeconds(20);
        EXPECT_EQ(profile().maxScore, 5'000);
        EXPECT_EQ(profile().firstName, "Sandy");
        EXPECT_EQ(profile().avatar, "7");
        EXPECT_EQ(PlayerPrefManager::Get(PlayerPrefKeys::avatar, 0), 7);
        EXPECT_EQ(profile().currency, c.lost ? 50 : 321);
        EXPECT_EQ(ownDocument()["maxScore"], 5'000);
        EXPECT_EQ(ownDocument()["firstName"], "Sandy");
    }
}

TEST_F(ProfileSyncTest, ABadNameOrAvatarComesBackFromThePreferencesWithoutACloudCopy) {
    appManager().setupUserProfile();
    profile().firstName = "Sandy";
    profile().avatar = "7";
    PlayerPrefManager::Set(PlayerPrefKeys::firstName, std::string("Sandy"));
    PlayerPrefManager::Set(PlayerPrefKeys::avatar, 7);
    saveBest(5'000);
    std::string stored = platform::prefs().getString(DatabaseManager::profileKey, "");
    for (const char* key : {"\"firstName\":\"", "\"avatar\":\""}) {
        stored.insert(stored.find(key) + std::string_view(key).size(), "\xff");
    }
    platform::prefs().setString(DatabaseManager::profileKey, stored);
    platform::prefs().flush();

    restart();
    appManager().setupUserProfile();
    EXPECT_EQ(profile().firstName, "Sandy");
    EXPECT_EQ(profile().avatar, "7");
    EXPECT_EQ(profile().maxScore, 5'000);
    EXPECT_EQ(DatabaseManager::GetUserProfile()->firstName, "Sandy");
}

TEST_F(ProfileSyncTest, TheLocationReplyDecidesTheCountryAndThePrivacyRules) {
    auto& location = connectPort<platform::IpLocation, FixedLocation>();
    appManager().setupUserProfile();
    const struct {
        const char* reply;
        const char* country;
        bool privacy;
    } cases[] = {
        {"<html>", "UnKnown", false},
        {"null", "UnKnown", false},
        {R"({"status": "fail"})", "UnKnown", false},
        {R"({"country": ["Peru"]})", "UnKnown", false},
        {R"({"country": "Germany"})", "Germany", true},
        {R"({"country": "Peru", "regionName": "Virginia"})", "Peru", false},
        {R"({"country": "United States", "regionName": "Texas"})", "United States", false},
        {R"({"country": "United States", "regionName": "Virginia"})", "United States", true},
    };
    for (const auto& each : cases) {
        location.reply = each.reply;
        PushNotificationsManager::instance->getIPLocation();
        runFrames(1);
        EXPECT_EQ(profile().country.str(), each.country) << each.reply;
        EXPECT_EQ(appManager().isPrivacyApplied(), each.privacy) << each.reply;
        EXPECT_FALSE(globals().fetchingLocation);
    }
}

TEST_F(ProfileSyncTest, TwoDataFoldersOnOneServerSeeEachOthersProfiles) {
    GameServer server;
    const TempFolder otherFolder;
    const auto swapFolders = [&] {
        stopEngine();
        const std::filesystem::path aside = otherFolder.path() / "aside";
        std::filesystem::rename(dataDir(), aside);
        std::filesystem::create_directory(otherFolder.path() / "data");
        std::filesystem::rename(otherFolder.path() / "data", dataDir());
        std::filesystem::rename(aside, otherFolder.path() / "data");
    };
    const auto play = [&](int best) {
        writeSettings({{"cloudUrl", server.url()}});
        // The seed makes a new player's id.
        restart({.seed = static_cast<std::uint32_t>(best), .virtualDate = repeatableEngine().virtualDate});
        startServices();
        profile().maxScore = best;
        writeNow();
        // Requests are served in order, so the write is made once this is answered.
        answerTo<platform::Outcome>(platform::cloud(), &platform::Cloud::start);
        EXPECT_EQ(server.database().document(profiles, profile().userId)["maxScore"], best);
        return profile().userId.str();
    };

    const std::string first = play(100);
    swapFolders();
    const std::string second = play(200);
    ASSERT_NE(first, second);
    EXPECT_EQ(server.database().document(profiles, first)["maxScore"], 100);
    swapFolders();
    ASSERT_EQ(play(100), first);
    EXPECT_EQ(server.database().document(profiles, second)["maxScore"], 200);
}

TEST_F(ProfileSyncTest, AGameThatTakesAnotherPlayersIdChangesNothingOfTheirs) {
    GameServer server;
    writeSettings({{"cloudUrl", server.url()}});
    restart();
    startServices();
    profile().maxScore = 300;
    writeNow();
    answerTo<platform::Outcome>(platform::cloud(), &platform::Cloud::start);
    const std::string victim = profile().userId.str();
    const nlohmann::json theirs = server.database().document(profiles, victim);
    ASSERT_EQ(theirs["maxScore"], 300);
    server.database().ownerValue(
        R"(INSERT INTO pellora.documents VALUES ('UserDataRestore', $1, '{"coins": 500}'))", {victim});

    // The same id, from a game that does not hold its secret.
    stopEngine();
    std::filesystem::remove(dataDir() / "cloud-keys.json");
    restart();
    startServices();
    ASSERT_EQ(profile().userId.str(), victim);
    const int gems = profile().currency;
    profile().maxScore = 2'147'483'647;
    profile().hideMe = Status::YES;
    writeNow();
    removeMyData();
    std::optional<bool> giftShown;
    appManager().GetDataRestoreStatus(appOwner(), [&](bool available) { giftShown = available; });
    answerTo<platform::Outcome>(platform::cloud(), &platform::Cloud::start);
    runFrames(3);
    appManager().ApplyDataRestore();

    EXPECT_THAT(removals, ElementsAre(Constants::Failure));
    EXPECT_EQ(giftShown, std::nullopt) << "A gift that cannot be read is not offered";
    EXPECT_EQ(DatabaseManager::GetUserProfile()->currency, gems);
    EXPECT_EQ(server.database().document(profiles, victim), theirs);
    EXPECT_EQ(server.database().document("UserDataRestore", victim), (nlohmann::json{{"coins", 500}}));
}

TEST_F(ProfileSyncTest, ADatabaseAddressIsRefusedWithOneLineAndTheBoardsStayOnTheDevice) {
    for (const char* url : {"postgresql://me:hunter2@127.0.0.1/db", "postgres://me:hunter2@db.example.com/db",
                            "http://me:hunter2@play.example.com"}) {
        writeSettings({{"cloudUrl", url}});
        testing::internal::CaptureStderr();
        restart();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_THAT(said, testing::HasSubstr("docs/outside-services.md"));
        EXPECT_THAT(said, testing::Not(testing::HasSubstr("hunter2")));

        startServices();
        writeNow();
        answerTo<platform::Outcome>(platform::cloud(), &platform::Cloud::start);
        EXPECT_EQ(ownDocument()["userId"], profile().userId.str()) << "Written to cloud.db";
    }
}

TEST_F(ProfileSyncTest, ACopyOfTheDataFolderCannotTakeTheGiftAgain) {
    GameServer server;
    writeSettings({{"cloudUrl", server.url()}});
    restart();
    startServices();
    writeNow();
    answerTo<platform::Outcome>(platform::cloud(), &platform::Cloud::start);
    const std::string player = profile().userId.str();
    const nlohmann::json gift{{"coins", 500}};
    server.database().ownerValue("INSERT INTO pellora.documents VALUES ('UserDataRestore', $1, $2)",
                                 {player, gift.dump()});

    std::optional<bool> offered;
    appManager().GetDataRestoreStatus(appOwner(), [&](bool available) { offered = available; });
    ASSERT_TRUE(runUntil([&] { return offered.has_value(); }));
    ASSERT_TRUE(*offered);
    // In the same second, a copy of this data folder on another device takes it.
    std::filesystem::copy_file(dataDir() / "cloud-keys.json", dataDir() / "copy-keys.json");
    platform::ServerCloud copy(server.url(), dataDir() / "copy-keys.json");
    const nlohmann::json taken{
        {"coins", -100}, {"maxExp", -100}, {"isAdFree", -100}, {"gameRestore", -100}, {"score", -100}};
    ASSERT_TRUE(
        answerTo<platform::Outcome>(copy, &platform::Cloud::commit,
                                    platform::WriteBatch().replace("UserDataRestore", player, gift, taken))
            .ok());

    const int gems = profile().currency;
    std::optional<bool> granted;
    appManager().ApplyDataRestore(appOwner(), [&](bool given) { granted = given; });
    ASSERT_TRUE(runUntil([&] { return granted.has_value(); }));
    EXPECT_FALSE(*granted);
    EXPECT_EQ(DatabaseManager::GetUserProfile()->currency, gems);
}

}  // namespace
}  // namespace pellora

/*
 * Checks that the stored records survive a trip through JSON, and that the conversions between
 * some of them keep, reset or derive the right fields. A filler walks over a record's listed
 * fields and gives them values; the record is then written, read into a fresh copy and written
 * again, and the two texts must be equal. The later tests cover single conversions with
 * hand-written input.
 */
#include <gtest/gtest.h>

#include "foundation/json/Json.h"
#include "foundation/records/FeaturesConfigJson.h"
#include "foundation/records/IAPProductDef.h"
#include "foundation/records/LeaderBoard.h"
#include "foundation/records/dormant/ClassicSave.h"
#include "foundation/records/dormant/DailyRewards.h"
#include "foundation/records/dormant/GameState.h"
#include "foundation/records/dormant/Navigation.h"
#include "foundation/records/dormant/RemoteContent.h"
#include "foundation/records/dormant/ServerResponses.h"
#include "foundation/records/dormant/Social.h"
#include "foundation/records/dormant/Themes.h"

namespace pellora::dormant {
namespace {

/// Gives each field a value that no other field has.
class Filler {
public:
    // A bool has too few values to be distinct, so each one simply becomes true.
    void fill(bool& value) { value = true; }
    void fill(NullableText& value) { value = "text " + std::to_string(++count_); }
    void fill(DateTime& value) { value = DateTime::of(2020, 1, 1).addSeconds(++count_); }
    // Stored as a list with one number, such as [7].
    void fill(JsonValue& value) { value = JsonValue::parse(toJson(std::vector{++count_})); }

    template <class T>
    void fill(std::optional<T>& value) {
        // An empty optional is first given a value, so that its content is written as well.
        fill(value.emplace());
    }

    template <class T>
    void fill(std::vector<T>& list) {
        // Two entries with different values show whether the order of a list is kept.
        list.resize(2);
        for (T& element : list) fill(element);
    }

    template <class T>
    void fill(T& value) {
        // Records are walked field by field, to any depth. What remains are numbers and enums,
        // which take the next count by a cast, so an enum may get a number that has no name.
        if constexpr (StoredRecord<T>) {
            value.forEachField([this](std::string_view, auto& field) { this->fill(field); });
        } else {
            value = static_cast<T>(++count_);
        }
    }

private:
    int count_ = 0;
};

// Takes a starting record so that types without a default constructor can be tested too. Both the
// untouched and the filled state are tried, since empty fields are written differently from full
// ones.
template <class Record>
void expectRoundTrip(Record record = {}) {
    const Record fresh = record;
    Filler().fill(record);
    for (const std::string& text : {toJson(fresh), toJson(record)}) {
        // The copy starts from the untouched state, so a field that is written but not read keeps
        // its old value and shows up in the second text. Comparing texts spares the records an
        // equality operator.
        Record copy = fresh;
        JsonReader(JsonMatch::Exact).read(JsonValue::parse(text), copy);
        EXPECT_EQ(toJson(copy), text);
    }
}

template <class... Records>
void expectRoundTrips() {
    (expectRoundTrip<Records>(), ...);
}

TEST(Records, SurviveBeingWrittenAndRead) {
    expectRoundTrips<FeaturesConfig, FeaturesConfigJson, Game_Config, IAPProductDef, LeaderboardList,
                     RewardDef, UserDataRestoreDef>();
    expectRoundTrips<JsonGameLevel, GameLevel, GameLevelMsg, GameLevelOffset, levelId, LevelStats,
                     FrndChallengeUserLevel, UserLevel, UserLevelList, UserLevelDef, ProfileStats,
                     HintHelperDef, Stages, StageScore, Tournament, TournamentLevel, TourScore, GameState,
                     FloorTile, NewPiece, SavedGame, PreDefineBlocksData, PreDefineBlocksDataListWrapper,
                     DatabaseVersion, DailyChallenge, DailyChallengeLevel, challengeId, DailyQuest,
                     DailyRewardDef, UserDailyReward, ListOfDailyReward, DailyGift, PowerUps, LevelBestScorer,
                     LevelBestScorers, DesignedLevelPack, DesignedLevel, LevelDesignerFriends,
                     DesignedLevelLeaderBoard, UserGift, UserGifts, GiftDef, UserInbox, InAppNotification,
                     FBUser, TestUser, pushUserData, ServerStatusResponse, KORUResponse, App42Exception,
                     AppVersions, SqlsDef, IAPDiscSqls, ListOfIAPDiscSqls, LEAD, LevelCompleteAdvertDef,
                     LevelCompleteAdvertContentDef, SplashMsgs, str, IntegerList, LogEvt, UIParams, MoreGames,
                     ABTest, UINavigationInfo, BlockTheme, Theme, ThemeJson, ThemeDef>();
    // These two need constructor arguments and are passed in ready made.
    expectRoundTrip(countries("NL", "Netherlands"));
    expectRoundTrip(FirebaseABTest(ABTests::MergeAnim));
}

TEST(Records, RemoteTagsAreStoredAsTheirTextAndDatesAsTicks) {
    const auto remote = fromJson<FeaturesConfigJson>(R"({"type": "3000", "actDt": "2001-01-01T00:00:00.000Z",
        "tag1": 0.4, "tag2": null, "tag3": "plain", "tag4": "[{\"a\": 1}]", "tag5": [ {"b": 1, "a": "x"} ]})");
    // A text tag is taken over as it is, with its own spacing, while a list is written out
    // compactly with its keys in the given order. A number becomes its text, and null becomes an
    // empty one.
    const FeaturesConfig stored = DataTypeExtension::ToFeatureConfig(remote.value());
    EXPECT_EQ(stored.type, 3000);
    EXPECT_EQ(stored.tag1, "0.4");
    EXPECT_EQ(stored.tag2, "");
    EXPECT_EQ(stored.tag3, "plain");
    EXPECT_EQ(stored.tag4, R"([{"a": 1}])");
    EXPECT_EQ(stored.tag5, R"([{"b":1,"a":"x"}])");
    // Ticks are units of 100 nanoseconds since the start of year 1. 2001-01-01 lies 730,485 days
    // after it, and times 864,000,000,000 ticks a day this gives the number below. The absent date
    // becomes 0.
    EXPECT_EQ(stored.actDt, "631139040000000000");
    EXPECT_EQ(stored.dt, "0");
}

TEST(Records, OnlyTheFirstLevelArrivesUnlocked) {
    GameLevel level{.ts = 5};
    level.populateJsonGameLevel(
        fromJson<JsonGameLevel>(R"({"levelNo":1,"isLocked":100,"status":100,"levelDetail":[1, 2]})").value());
    // The lock depends on the level number, not on what arrived: level 1 is open, and level 2
    // below is locked although its input says NO.
    EXPECT_EQ(level.isLocked, Status::NO);
    EXPECT_EQ(level.status, GameLevelStatus::FREEZE);
    // The earlier stamp of 5 is cleared, as the level now holds new data.
    EXPECT_EQ(level.ts, 0);
    EXPECT_EQ(level.levelDetail, "[1,2]");
    // A solution that is absent from the input is stored as the text null, not as an empty one.
    EXPECT_EQ(level.levelSolution, "null");

    level.populateJsonGameLevel({.levelNo = 2, .isLocked = Status::NO});
    EXPECT_EQ(level.isLocked, Status::YES);
}

TEST(Records, AChallengeTakesOverOnlyTheResult) {
    FrndChallengeUserLevel level;
    level.userId = "me";
    level.populateLevelStats({.levelNo = 4, .score = 900, .status = GameLevelStatus::COMPLETED});
    EXPECT_EQ(level.score, 900);
    // The score is taken over, but the status and level number in the same stats are not, so both
    // keep their defaults.
    EXPECT_EQ(level.status, GameLevelStatus::FREEZE);
    EXPECT_EQ(level.levelNo, 0);
    EXPECT_EQ(level.userId, "me");
}

}  // namespace
}  // namespace pellora::dormant

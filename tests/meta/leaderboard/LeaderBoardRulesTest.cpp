/*
 * Tests the leaderboard's rules as plain functions: how far back a league reaches, which documents
 * become rows, and how names are shortened. Nothing is drawn and no server is asked; the documents
 * are parsed from text in the test.
 */
#include <gmock/gmock.h>

#include "meta/leaderboard/PlayerNames.h"
#include "meta/leaderboard/RankQueries.h"
#include "platform/cloud/Document.h"
#include "support/PlatformTest.h"

namespace pellora {
namespace {

using LeaderBoardRulesTest = PlatformTest;

TEST_F(LeaderBoardRulesTest, TheLeagueReachesBackAsFarAsTheRunIsOld) {
    const DateTime started = DateTime::of(2025, 3, 10, 22);
    // Starting at 22:00, 1.9 hours is still the same day and reaches back one day; 3 hours is past
    // midnight and reaches back none. 71 hours gives two, and 45 days stop at thirty.
    const std::pair<double, int> daysBackByHoursRun[] = {{0, 1}, {1.9, 1}, {3, 0}, {71, 2}, {24 * 45, 30}};
    for (const auto& [hours, daysBack] : daysBackByHoursRun) {
        EXPECT_EQ(getLeagueStartDt(started, started + TimeSpan::fromHours(hours)), started.addDays(-daysBack))
            << hours;
    }
}

TEST_F(LeaderBoardRulesTest, MalformedAndScorelessDocumentsAreSkipped) {
    // Other players' rows on the game server name nobody, and go by their handle.
    std::vector<platform::Document> documents;
    for (const auto& fields : platform::Fields::parse(R"([
        {"userId": "full", "maxScore": 900, "firstName": "Ada", "avatar": 3, "country": "Peru"},
        {"maxScore": 800},
        {"userId": null, "maxScore": 700},
        {"userId": "no score"},
        {"userId": "too large", "maxScore": 1e12},
        {"userId": "bare", "maxScore": 600.0, "firstName": null, "avatar": "fox", "country": []},
        {"userId": "new", "maxScore": 0},
        [1, 2]])")) {
        // The handle takes the size before the push, so the second document, which has no userId,
        // is "handle1".
        documents.push_back({fmt::format("handle{}", documents.size()), fields});
    }

    std::vector<std::string> rows;
    for (const LeaderBoard& row : readBoardRows(documents, LeaderBoardTypes::COUNTRY)) {
        rows.push_back(fmt::format("{}|{}|{}|{}|{}|{}", row.userId.str(), row.firstName.str(), row.score,
                                   row.avatar.str(), row.country.str(), row.type));
    }
    // A missing userId falls back to the handle, but a null one drops the row. Null or mistyped
    // names, avatars and countries take defaults, while a missing, zero or oversized score drops
    // the row.
    EXPECT_THAT(rows, testing::ElementsAre("full|Ada|900|3|Peru|70", "handle1|Guest12345678900|800|0||70",
                                           "bare|Guest12345678900|600|0||70"));
}

TEST_F(LeaderBoardRulesTest, NamesAreCutByCharacter) {
    // Up to 15 characters stay; 16 become 13 plus dots. The flag is two code points but counts as
    // one character, so it is not split. Guest names keep their last four characters, however
    // short they are.
    const std::pair<const char*, const char*> cases[] = {
        {"Guest 1741608000", "Guest... 8000"},
        {"Guestйёжик", "Guest... ёжик"},
        {"FifteenLetters!", "FifteenLetters!"},
        {"SixteenLetters!!", "SixteenLetter..."},
        {"Константинопольский", "Константинопо..."},
        {"123456789012🇵🇪4567", "123456789012🇵🇪..."},
        {"two\nlines", "two lines"},
    };
    for (const auto& [name, shown] : cases) EXPECT_EQ(getPlayerName(name, false), shown);
    EXPECT_EQ(getPlayerName("Guest 1741608000", true), "Guest 1741608000");
}

}  // namespace
}  // namespace pellora

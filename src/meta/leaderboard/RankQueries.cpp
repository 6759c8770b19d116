/*
 * Builds the cloud queries behind the boards and turns the returned profiles into rows. Both the
 * board query and the one for players above start from `membersOf`, so a board's membership
 * filters are kept in one place. Reading is tolerant: fields may be text or numbers, many have
 * substitutes, and one unusable profile does not stop the rest.
 */
#include "meta/leaderboard/RankQueries.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "foundation/records/Status.h"
#include "platform/cloud/Document.h"
#include "services/backend/BackendManager.h"

namespace pellora {

namespace {
using platform::Is;
using platform::Query;
using Tags = BackendManager::Tags;

constexpr int boardLength = 100;
constexpr int longestLeagueDays = 30;
constexpr const char* installVersionTag = "installVersion";
// Contains "Guest", so `getPlayerName` treats it as a guest's name and shows "Guest... 8900".
constexpr const char* namelessPlayer = "Guest12345678900";

// Types other than the league and the country get no filter beyond the hiding flag.
Query membersOf(int type, const Contestant& player) {
    Query query(Tags::ProfileCollectionTag);
    query.where(Tags::HideMeTag, Is::Equal, Status::NO);
    if (type == LeaderBoardTypes::GROUP) {
        // The bounds are text with year, month and day in that order, so comparing them as text
        // also orders them in time. The times of day take in the whole first and last day.
        query.where(Tags::LeagueStartDt, Is::AtLeast, player.leagueStart.format("yyyy-MM-dd 00:00:00"))
            .where(Tags::LeagueEndDt, Is::AtMost, player.leagueEnd.format("yyyy-MM-dd 23:59:59"));
    }
    if (type == LeaderBoardTypes::COUNTRY) query.where(Tags::CountryTag, Is::Equal, player.country);
    return query;
}

/// A text or a number, as text. None for any other value, and for a missing one.
std::optional<std::string> textOf(const platform::Fields& fields, const char* key) {
    const auto value = fields.find(key);
    if (value == fields.end()) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    // A number becomes its JSON text, so 12 and "12" read alike afterwards.
    return value->is_number() ? std::optional(value->dump()) : std::nullopt;
}

/// Rounded. None also for a number that does not fit.
std::optional<int> integerOf(const platform::Fields& fields, const char* key) {
    const std::optional<double> number = parseNumber<double>(textOf(fields, key).value_or(""));
    // Checked before the cast, because converting a double too large for an int is undefined.
    if (!number || std::abs(*number) > std::numeric_limits<int>::max()) return std::nullopt;
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(*number));
}

std::optional<LeaderBoard> readRow(const platform::Document& document, int type) {
    const platform::Fields& fields = document.fields;
    // The document's id stands in just for an absent field. A field that is there but is neither
    // text nor number gives no id, and the row is dropped.
    const std::optional<std::string> userId =
        fields.contains(Tags::UserIdTag) ? textOf(fields, Tags::UserIdTag) : document.id;
    const std::optional<int> score = integerOf(fields, Tags::MaxScoreTag);
    if (!userId || !score) return std::nullopt;
    return LeaderBoard{.userId = *userId,
                       .firstName = textOf(fields, "firstName").value_or(namelessPlayer),
                       .facebookId = textOf(fields, "facebookId").value_or(""),
                       .score = *score,
                       .type = type,
                       .avatar = std::to_string(integerOf(fields, "avatar").value_or(0)),
                       .country = textOf(fields, Tags::CountryTag).value_or(""),
                       .userImgUrl = textOf(fields, "userImgUrl").value_or("")};
}
}  // namespace

DateTime getLeagueStartDt(DateTime leagueEnd, DateTime now) {
    // On the same date less than a day has passed, which would count as 0 days and leave the
    // league without any length.
    if (now.date() == leagueEnd.date()) return leagueEnd.addDays(-1);
    // 12 days after the end the start lies 12 days before it; after 45 days it lies 30 before.
    return leagueEnd.addDays(-std::min((now - leagueEnd).days(), longestLeagueDays));
}

Query CreateCloudQuery(int type, const Contestant& player) {
    return membersOf(type, player)
        .where(installVersionTag, Is::AtLeast, 0)
        .orderBy(Tags::MaxScoreTag, platform::Direction::Descending)
        .limit(boardLength)
        .askedBy(player.userId);
}

std::optional<Query> playersAboveQuery(int type, const Contestant& player) {
    // Strictly greater, so players level with this one are not counted: with a best score of 500,
    // others at 500 do not push them down.
    Query query = membersOf(type, player).where(Tags::MaxScoreTag, Is::Greater, player.bestScore);
    switch (type) {
        case LeaderBoardTypes::GLOBAL: return query.where(installVersionTag, Is::AtLeast, 0);
        case LeaderBoardTypes::GROUP:
        case LeaderBoardTypes::COUNTRY: return query;
        default: return std::nullopt;
    }
}

std::vector<LeaderBoard> readBoardRows(const std::vector<platform::Document>& documents, int type) {
    std::vector<LeaderBoard> rows;
    for (const platform::Document& document : documents) {
        std::optional<LeaderBoard> row = readRow(document, type);
        if (!row) {
            logWarning("The profile {} is malformed and left off the board", document.id);
            // Skips this profile alone; the others keep their order.
            continue;
        }
        BackendManager::debugLog(fmt::format("maxScore: {}", row->score));
        if (row->score != 0) rows.push_back(std::move(*row));
    }
    return rows;
}

}  // namespace pellora

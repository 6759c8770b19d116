/*
 * Turns the game's document requests into calls of SQL functions in the `pellora` schema and
 * refuses the requests that none of them covers. A query is first reduced to a filter, whose shape
 * decides between the player's own profile, a board and a count; a write is sorted by its
 * collection and kind. Whatever concerns a player's own documents first claims the player, which
 * fetches the secret from the key store and presents it to the server. The first successful claim
 * is remembered, and later boards are asked for in that player's name.
 */
#include "platform/cloud/sql/PlayerDocuments.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace pellora::platform {

namespace {

constexpr const char* profiles = "UserProfile_Global";
constexpr const char* gifts = "UserDataRestore";
constexpr const char* purchases = "UserIAP";
constexpr const char* feedback = "UserFeedback";
/// What a gift's field holds once it has been taken.
constexpr std::int64_t none = -100;

[[noreturn]] void notServed(std::string_view what) {
    throw std::runtime_error(fmt::format("The shared server does not serve {}", what));
}

// Whole and real numbers are compared alike, so an operand of -100 and one of -100.0 select the
// same filter.
std::optional<double> numberOf(const Scalar& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&value)) return *real;
    return std::nullopt;
}

std::optional<std::string> textOf(const Scalar& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? std::optional(*text) : std::nullopt;
}

/// The filters of a query on the profiles, as the boards and the player's own profile use them.
struct ProfileFilter {
    // Set by the filter `hideMe` equal to -100, without which neither a board nor a count is
    // served.
    bool shownOnly = false;
    bool versionedOnly = false;
    // Travels as a single JSON parameter. A key that is not set reads as SQL null in the
    // statements.
    Fields board = Fields::object();
    std::optional<double> above;
    std::optional<std::string> owner;
};

// Each filter must match one of the known forms exactly, in field, comparison and operand type. An
// unknown one throws instead of being passed over, since dropping a condition would return players
// that the query excludes.
ProfileFilter filterOf(const Query& query) {
    if (query.collection != profiles) notServed("the collection " + query.collection);
    if (query.start) notServed("pages that start at a player");

    ProfileFilter filter;
    for (const Query::Filter& each : query.filters) {
        const std::string& field = each.field;
        // At most one of the two is set, and an empty optional equals no number, so an operand of
        // the wrong type falls through to the refusal.
        const std::optional<double> number = numberOf(each.operand);
        const std::optional<std::string> text = textOf(each.operand);
        if (field == "hideMe" && each.comparison == Is::Equal && number == -100) {
            filter.shownOnly = true;
        } else if (field == "installVersion" && each.comparison == Is::AtLeast && number == 0) {
            filter.versionedOnly = true;
        } else if (field == "installDt" && each.comparison == Is::AtLeast && text) {
            filter.board["from"] = *text;
        } else if (field == "installDt" && each.comparison == Is::AtMost && text) {
            filter.board["until"] = *text;
        } else if (field == "country" && each.comparison == Is::Equal && text) {
            filter.board["country"] = *text;
        } else if (field == "maxScore" && each.comparison == Is::Greater && number) {
            // The server function takes a whole number. For whole scores, being above 99.5 is the
            // same as being above 99, so rounding down does not change the count.
            filter.above = std::floor(*number);
        } else if (field == "userId" && each.comparison == Is::Equal && text) {
            filter.owner = *text;
        } else {
            notServed("a filter on " + field);
        }
    }
    // Written even when false, so that the cast to boolean in the statements gets a value and not
    // null.
    filter.board["versioned"] = filter.versionedOnly;
    return filter;
}

bool isBoard(const ProfileFilter& filter) {
    return filter.shownOnly && !filter.owner;
}

// The limits are applied before the cast, because casting a double that does not fit the integer
// is undefined. So 3e9 becomes "2147483647", and -5 becomes "-1".
std::string scoreText(double above) {
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return fmt::format("{}", static_cast<std::int64_t>(std::clamp(above, -1.0, highest)));
}

/// A gift is only ever written back as taken, every field saying "none".
bool isTakenGift(const Fields& fields) {
    // An object without fields would pass the loop unexamined, so it is turned down first.
    // {"coins": -100} counts as taken; {"coins": 5} does not, nor does {"coins": -100.0}, which is
    // not an integer.
    if (!fields.is_object() || fields.empty()) return false;
    for (const auto& [field, value] : fields.items()) {
        if (!value.is_number_integer() || value.get<std::int64_t>() != none) return false;
    }
    return true;
}

}  // namespace

// The secret comes first, so it is already on the disk when the server learns of it. If the claim
// throws, `asker_` stays as it was.
std::string PlayerDocuments::claimed(SqlDatabase& database, const std::string& id) {
    std::string secret = keys_.secretOf(id);
    database.run({"SELECT pellora.claim_player($1, $2)", {id, secret}});
    if (!asker_) asker_ = id;
    return secret;
}

std::optional<Document> PlayerDocuments::get(SqlDatabase& database, const std::string& collection,
                                             const std::string& id) {
    // The player's profile is not read by id but through `find`, with a filter on `userId`.
    if (collection != gifts) notServed("reading " + collection);
    const auto rows =
        database.run({"SELECT coalesce(pellora.read_gift($1, $2)::text, '')", {id, claimed(database, id)}});
    if (rows.at(0).at(0).empty()) return std::nullopt;
    return Document{id, parseBody(rows[0][0])};
}

std::vector<Document> PlayerDocuments::find(SqlDatabase& database, const Query& query) {
    const ProfileFilter filter = filterOf(query);
    // The filter on the player has to stand alone: `own_profile` takes no further conditions, so
    // any others would go unapplied.
    if (filter.owner && !filter.shownOnly && !filter.above && query.filters.size() == 1 && !query.order) {
        const auto rows = database.run({"SELECT coalesce(pellora.own_profile($1, $2)::text, '')",
                                        {*filter.owner, claimed(database, *filter.owner)}});
        if (rows.at(0).at(0).empty() || query.maxCount == 0) return {};
        return {Document{*filter.owner, parseBody(rows[0][0])}};
    }
    const bool byBestScore =
        query.order && query.order->field == "maxScore" && query.order->direction == Direction::Descending;
    // A lower limit on the score belongs to `count`; `top_players` has no parameter for it.
    if (!isBoard(filter) || filter.above || !byBestScore) notServed("this list of players");

    // Rows of others name their players by handle alone, which stands in for the id that the game lists.
    std::vector<Document> documents;
    // A board makes no claim of its own. It names the player proven earlier, and until there is
    // one, the statement passes null for both the id and the secret.
    const std::string asker = asker_.value_or("");
    const SqlStatement statement{
        "SELECT handle, mine::text, fields FROM pellora.top_players(nullif($3, ''), nullif($4, ''), "
        "$1::jsonb ->> 'country', $1::jsonb ->> 'from', $1::jsonb ->> 'until', "
        "($1::jsonb -> 'versioned')::boolean, $2::integer)",
        {filter.board.dump(), std::int64_t{query.maxCount.value_or(100)}, asker,
         asker_ ? keys_.secretOf(asker) : std::string()}};
    for (const SqlDatabase::Row& row : database.run(statement)) {
        Fields fields = parseBody(row[2]);
        // The asker's own row keeps the `userId` from its fields; the others get their handle
        // there.
        if (row[1] != "true") fields["userId"] = row[0];
        // The members are initialized from left to right, so the id is copied out before the
        // fields are moved.
        documents.push_back({fields["userId"].get<std::string>(), std::move(fields)});
    }
    return documents;
}

std::int64_t PlayerDocuments::count(SqlDatabase& database, const Query& query) {
    const ProfileFilter filter = filterOf(query);
    // The counterpart of a board: here the score limit is required, and an order would mean
    // nothing.
    if (!isBoard(filter) || !filter.above || query.order) notServed("this count of players");

    const SqlStatement statement{
        "SELECT pellora.players_above($1::bigint, $2::jsonb ->> 'country', $2::jsonb ->> 'from', "
        "$2::jsonb ->> 'until', ($2::jsonb -> 'versioned')::boolean)",
        {scoreText(*filter.above), filter.board.dump()}};
    const std::int64_t found = parseNumber<std::int64_t>(database.run(statement).at(0).at(0)).value();
    // The query's limit caps the count as it would cap a list: 250 found with a limit of 100 gives
    // 100.
    return query.maxCount ? std::min<std::int64_t>(found, *query.maxCount) : found;
}

void PlayerDocuments::commit(SqlDatabase& database, const WriteBatch& batch) {
    // In a transaction even alone: a write that gives up before its COMMIT is sent is not made later, when
    // the server gets round to it.
    database.run({"BEGIN"});
    // The writes run in the batch's order, with their claims inside the same transaction. One that
    // throws leaves before the COMMIT.
    for (const Write& write : batch.writes()) apply(database, write);
    database.run({"COMMIT"});
}

void PlayerDocuments::apply(SqlDatabase& database, const Write& write) {
    if (write.kind == Write::Kind::Update) notServed("changes to single fields");
    // The purchase branch looks up a field by name, which the JSON library allows on objects only.
    if (write.kind == Write::Kind::Set && !write.fields.is_object())
        throw std::runtime_error("A document must be a JSON object");

    const std::string& id = write.id;
    const bool removes = write.kind == Write::Kind::Remove;
    if (write.collection == profiles) {
        if (removes)
            return void(database.run({"SELECT pellora.delete_profile($1, $2)", {id, claimed(database, id)}}));
        database.run({"SELECT pellora.save_profile($1, $2, $3::jsonb)",
                      {id, claimed(database, id), bodyText(write.fields)}});
    } else if (write.collection == gifts && !removes && isTakenGift(write.fields)) {
        // The fields are not sent: `isTakenGift` has shown that they all say -100. The gift handed
        // to `take_gift` is the one that the server reads in this same statement.
        database.run(
            {"SELECT pellora.take_gift($1, $2, pellora.read_gift($1, $2))", {id, claimed(database, id)}});
    } else if (write.collection == purchases && !removes) {
        // A purchase has an id of its own, so the player to claim comes from the record. A missing
        // `userId` gives null, which the next check refuses.
        const Fields& owner = write.fields.value("userId", Fields());
        if (!owner.is_string()) throw std::runtime_error("A purchase record must name its player");
        const std::string player = owner.get<std::string>();
        database.run({"SELECT pellora.add_purchase($1, $2, $3, $4::jsonb)",
                      {player, claimed(database, player), id, bodyText(write.fields)}});
    } else if (write.collection == feedback && !removes) {
        // As with profiles and gifts, the document's id is the player's id.
        database.run({"SELECT pellora.save_feedback($1, $2, $3::jsonb)",
                      {id, claimed(database, id), bodyText(write.fields)}});
    } else {
        // Also reached for known collections when the kind of write does not fit, such as removing
        // a purchase or writing a gift that still holds something.
        notServed(fmt::format("{} in {}", removes ? "removals" : "writes", write.collection));
    }
}

}  // namespace pellora::platform

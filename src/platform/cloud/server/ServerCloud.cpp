/*
 * Serves the document requests through a fixed set of game server endpoints, recognising the query
 * and write shapes that they cover and failing the others. The request methods pack their
 * arguments into jobs for requests_, which runs them one at a time on its worker thread. A job
 * checks the request, posts JSON over connection_ and checks the answer's shape before unpacking
 * it; what it throws reaches the caller as a failed answer. Jobs hold `this`, so requests_ must
 * finish them before the members they use are destroyed.
 */
#include "platform/cloud/server/ServerCloud.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace pellora::platform {

namespace {

constexpr const char* profiles = "UserProfile_Global";
constexpr const char* gifts = "UserDataRestore";
constexpr const char* purchases = "UserIAP";
constexpr const char* feedback = "UserFeedback";
/// What a gift's field holds once it has been taken.
constexpr std::int64_t none = -100;
/// The most rows that one board gives.
constexpr int longestBoard = 100;

// Called inside jobs, where RequestWorker turns the exception into a failed answer with this text.
[[noreturn]] void notServed(std::string_view what) {
    throw std::runtime_error(fmt::format("The game server does not serve {}", what));
}

// Lets a filter match -100 and -100.0 alike. A text gives no value, and an empty optional equals
// no number, so comparisons with it are simply false.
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
    bool shownOnly = false;
    /// What the server is told of the board.
    Fields board = Fields::object();
    // The score that counted players must exceed; only count accepts it.
    std::optional<double> above;
    // The player whose own profile is asked for. It rules out a board.
    std::optional<std::string> owner;
};

// Translates the filters one by one and throws on any it does not know, since ignoring one would
// widen the result unnoticed. Of two filters that set the same value, the later wins.
ProfileFilter filterOf(const Query& query) {
    if (query.collection != profiles) notServed("the collection " + query.collection);
    if (query.start) notServed("pages that start at a player");

    ProfileFilter filter;
    bool versionedOnly = false;
    for (const Query::Filter& each : query.filters) {
        const std::string& field = each.field;
        const std::optional<double> number = numberOf(each.operand);
        const std::optional<std::string> text = textOf(each.operand);
        if (field == "hideMe" && each.comparison == Is::Equal && number == none) {
            filter.shownOnly = true;
        } else if (field == "installVersion" && each.comparison == Is::AtLeast && number == 0) {
            versionedOnly = true;
        } else if (field == "installDt" && each.comparison == Is::AtLeast && text) {
            filter.board["from"] = *text;
        } else if (field == "installDt" && each.comparison == Is::AtMost && text) {
            filter.board["until"] = *text;
        } else if (field == "country" && each.comparison == Is::Equal && text) {
            filter.board["country"] = *text;
        } else if (field == "maxScore" && each.comparison == Is::Greater && number) {
            // Scores are whole, so rounding down changes no result: above 41.7 and above 41 both
            // begin at 42.
            filter.above = std::floor(*number);
        } else if (field == "userId" && each.comparison == Is::Equal && text) {
            filter.owner = *text;
        } else {
            notServed("a filter on " + field);
        }
    }
    // Sent as true or false every time, unlike the dates and the country, which are sent only if
    // asked for.
    filter.board["versioned"] = versionedOnly;
    return filter;
}

bool isBoard(const ProfileFilter& filter) {
    return filter.shownOnly && !filter.owner;
}

/// Every best score is a whole number from 0 to the largest 32-bit one.
std::int64_t scoreAbove(double above) {
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // Clamping comes before the cast, because casting a double outside the integer's range is
    // undefined. A bound of -50 becomes -1, which still admits a score of 0; 3000000000 becomes
    // 2147483647, which no score exceeds.
    return static_cast<std::int64_t>(std::clamp(above, -1.0, highest));
}

/// A gift is only ever written back as taken, every field saying "none".
bool isTakenGift(const Fields& fields) {
    // An empty object would pass the loop below without a single field being checked, so it is
    // refused here.
    if (!fields.is_object() || fields.empty()) return false;
    for (const auto& [field, value] : fields.items()) {
        if (!value.is_number_integer() || value.get<std::int64_t>() != none) return false;
    }
    return true;
}

/// `null` is none; anything else but an object is a broken answer.
std::optional<Fields> documentIn(const Fields& answer, const char* key) {
    // A missing key yields the default, which is null, and so counts as none too. An answer that
    // is not an object makes `value` throw.
    const Fields& value = answer.value(key, Fields());
    if (value.is_null()) return std::nullopt;
    if (!value.is_object()) throw std::runtime_error("The game server's answer is not a document");
    return value;
}

}  // namespace

ServerCloud::ServerCloud(std::string url, std::filesystem::path keysFile, std::chrono::milliseconds timeLimit,
                         std::string certificates)
    : url_(url),
      keys_(std::move(keysFile)),
      connection_(std::move(url), std::move(certificates)),
      requests_(timeLimit) {}

// The start of a request body made in one player's name; callers add their own fields to it.
Fields ServerCloud::proven(const std::string& userId) {
    return {{"player", userId}, {"secret", keys_.secretOf(userId)}};
}

void ServerCloud::start(Lifetime owner, OnOutcome then) {
    // This goes through submit, not request, so it also succeeds offline: only the form of the
    // address is checked.
    requests_.submit(
        [this] {
            if (!isGameServerUrl(url_))
                throw std::runtime_error("The game server's address is not an https:// one");
            return std::monostate();
        },
        std::move(owner), std::move(then));
}

void ServerCloud::get(std::string collection, std::string id, Lifetime owner,
                      OnAnswer<std::optional<Document>> then) {
    requests_.request(
        [this, collection = std::move(collection),
         id = std::move(id)](const Deadline& deadline) -> std::optional<Document> {
            // Only gifts are read by id. A profile is read through find, with a filter on userId.
            if (collection != gifts) notServed("reading " + collection);
            const std::optional<Fields> gift =
                documentIn(connection_.post("gift/read", proven(id), deadline), "gift");
            if (!gift) return std::nullopt;
            return Document{id, *gift};
        },
        std::move(owner), std::move(then));
}

void ServerCloud::find(Query query, Lifetime owner, OnAnswer<std::vector<Document>> then) {
    requests_.request(
        [this, query = std::move(query)](const Deadline& deadline) -> std::vector<Document> {
            const ProfileFilter filter = filterOf(query);
            // A player's own profile is asked for by the userId filter alone. The filter count
            // matters because a date, country or version filter shows in none of the other members
            // tested here.
            if (filter.owner && !filter.shownOnly && !filter.above && query.filters.size() == 1 &&
                !query.order) {
                const std::optional<Fields> profile =
                    documentIn(connection_.post("profile/read", proven(*filter.owner), deadline), "profile");
                if (!profile || query.maxCount == 0) return {};
                return {Document{*filter.owner, *profile}};
            }
            // A board comes in one order only, so any other is refused rather than returned
            // wrongly sorted.
            const bool byBestScore = query.order && query.order->field == "maxScore" &&
                                     query.order->direction == Direction::Descending;
            if (!isBoard(filter) || filter.above || !byBestScore) notServed("this list of players");
            return board(query, filter.board, deadline);
        },
        std::move(owner), std::move(then));
}

std::vector<Document> ServerCloud::board(const Query& query, const Fields& filter, const Deadline& deadline) {
    Fields body = filter;
    // No limit asks for 100 rows, 250 is cut to 100, and 20 stays 20.
    body["limit"] = std::clamp(query.maxCount.value_or(longestBoard), 0, longestBoard);
    // Without an asker the request carries no player or secret, and every row loses its userId
    // below.
    if (query.asker) body.update(proven(*query.asker));

    const Fields answer = connection_.post("board", body, deadline);
    const Fields& rows = answer.value("rows", Fields());
    if (!rows.is_array()) throw std::runtime_error("The game server's answer is not a board");
    std::vector<Document> documents;
    for (const Fields& row : rows) {
        // A malformed row is skipped and the rest of the board kept, whereas rows that are not an
        // array fail the whole request. The default null values fail the type checks below.
        const Fields& handle = row.is_object() ? row.value("handle", Fields()) : Fields();
        const Fields& fields = row.is_object() ? row.value("fields", Fields()) : Fields();
        if (!handle.is_string() || !fields.is_object()) continue;
        Document document{handle.get<std::string>(), fields};
        // Only the asker's own row may name a player.
        if (!query.asker || row.value("mine", false) != true) document.fields.erase("userId");
        documents.push_back(std::move(document));
    }
    return documents;
}

void ServerCloud::count(Query query, Lifetime owner, OnAnswer<std::int64_t> then) {
    requests_.request(
        [this, query = std::move(query)](const Deadline& deadline) -> std::int64_t {
            const ProfileFilter filter = filterOf(query);
            // Only a count of shown players above a score is served, such as a player's rank
            // needs. An order would mean nothing here.
            if (!isBoard(filter) || !filter.above || query.order) notServed("this count of players");

            Fields body = filter.board;
            body["above"] = scoreAbove(*filter.above);
            const Fields found = connection_.post("rank", body, deadline).value("count", Fields());
            if (!found.is_number_integer())
                throw std::runtime_error("The game server's answer is not a count");
            const auto counted = found.get<std::int64_t>();
            // The limit applies as it would to find: 250 players counted with a limit of 100 give
            // 100.
            return query.maxCount ? std::min<std::int64_t>(counted, *query.maxCount) : counted;
        },
        std::move(owner), std::move(then));
}

void ServerCloud::commit(WriteBatch batch, Lifetime owner, OnOutcome then) {
    requests_.request(
        [this, batch = std::move(batch)](const Deadline& deadline) {
            // The server makes each write on its own, so a batch could be left half made.
            if (batch.writes().size() > 1) notServed("several writes at once");
            // This runs at most once. An empty batch succeeds without a post, though it still
            // fails if the device was offline when asked.
            for (const Write& write : batch.writes()) apply(write, deadline);
            return std::monostate();
        },
        std::move(owner), std::move(then));
}

// Picks the endpoint by collection and kind of write; a pair without a branch is refused.
// Profiles, gifts and feedback use the player's id as the document id, so it also selects the
// secret.
void ServerCloud::apply(const Write& write, const Deadline& deadline) {
    if (write.kind == Write::Kind::Update) notServed("changes to single fields");
    if (write.kind != Write::Kind::Remove && !write.fields.is_object())
        throw std::runtime_error("A document must be a JSON object");

    const std::string& id = write.id;
    const bool removes = write.kind == Write::Kind::Remove;
    const bool sets = write.kind == Write::Kind::Set;
    if (write.collection == profiles && removes) {
        connection_.post("profile/delete", proven(id), deadline);
    } else if (write.collection == profiles && sets) {
        Fields body = proven(id);
        body["profile"] = write.fields;
        connection_.post("profile/save", body, deadline);
    } else if (write.collection == gifts && write.kind == Write::Kind::Replace && isTakenGift(write.fields)) {
        Fields body = proven(id);
        // The contents as they were read go along as the gift. Only an answer with taken set to
        // true counts as success; a missing one fails the write, so the caller does not grant a
        // gift that it did not get.
        body["gift"] = write.expected;
        if (connection_.post("gift/take", body, deadline).value("taken", false) != true)
            throw std::runtime_error("The gift is no longer there to take");
    } else if (write.collection == purchases && sets) {
        // A purchase has an id of its own, so the player whose secret goes along comes from the
        // record.
        const Fields& owner = write.fields.value("userId", Fields());
        if (!owner.is_string()) throw std::runtime_error("A purchase record must name its player");
        Fields body = proven(owner.get<std::string>());
        body.update({{"id", id}, {"record", write.fields}});
        connection_.post("purchase/add", body, deadline);
    } else if (write.collection == feedback && sets) {
        Fields body = proven(id);
        body["feedback"] = write.fields;
        connection_.post("feedback/save", body, deadline);
    } else {
        notServed(fmt::format("{} in {}", removes ? "removals" : "writes", write.collection));
    }
}

}  // namespace pellora::platform

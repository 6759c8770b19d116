// The document operations of `BackendManager`.
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "foundation/util/Saturating.h"
#include "platform/cloud/Cloud.h"
#include "services/backend/BackendManager.h"
#include "services/backend/BackendResponse.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

using platform::Answer;
using platform::Document;
using platform::Is;
using platform::Outcome;
using platform::Query;
using Tags = BackendManager::Tags;

namespace {
constexpr const char* noDatabase = "The database is not available";
constexpr const char* received = "Recived Data";

// Sets the message alone; success flag, type and documents keep the defaults of `BackendResponse`.
BackendResponse failed(const std::string& error) {
    return {.Message = "Task not able to Complete Error : " + error};
}

BackendResponse completed(const char* message, std::int64_t count = 0, std::vector<Document> documents = {}) {
    return {true, message, ResponseTypes::Complete, std::move(documents), saturatingAdd(0, count)};
}

BackendResponse deletionResponse(const Outcome& outcome) {
    return outcome.error ? failed(*outcome.error) : completed("Deleted Data Successfully");
}

// An empty result takes its own branch, so a successful response holds at least one document.
// `LeaderboardQuery` and `GetUserSnapshot` rely on that when they call `snapshots.back()`.
BackendResponse queryResponse(const Answer<std::vector<Document>>& answer) {
    if (answer.error) return failed(*answer.error);
    if (answer.value.empty()) return {.Message = "No Documents", .Type = ResponseTypes::CompleteWithNoData};
    return completed(received, std::ssize(answer.value), answer.value);
}

// A count of 0 is a success, unlike an empty query result: it means that nothing matched.
BackendResponse countResponse(const Answer<std::int64_t>& answer) {
    return answer.error ? failed(*answer.error) : completed(received, answer.value);
}

/// Turns the database's answer into a response for `then`, which may be empty.
template <class Result>
std::function<void(const Result&)> responding(BackendResponse (*toResponse)(const Result&),
                                              BackendManager::OnResponse then) {
    // The converter and the callback are captured by value, because the database answers after the
    // calling method has returned. With an empty callback the conversion is skipped as well.
    return [toResponse, then = std::move(then)](const Result& result) {
        if (then) then(toResponse(result));
    };
}

/// The database, or null with a failure on its way to `then`.
platform::Cloud* databaseOrFail(const Lifetime& owner, const BackendManager::OnResponse& then) {
    // On null the failure is already arranged, so the caller must just return; answering again
    // would call `then` twice. The failure comes later, not inside the call, as a database answer
    // would.
    platform::Cloud* cloud = BackendManager::cloudStore();
    if (!cloud) platform::answerLater(owner, then, failed(noDatabase));
    return cloud;
}

// Shared by the leaderboard and the position count, so that both leave out the same hidden
// profiles.
Query visibleProfiles(const std::string& collection) {
    return Query(collection).where(Tags::HideMeTag, Is::Equal, std::int64_t{Status::NO});
}

// Finds the profile by its user id field, not by the document's id.
Query profileOf(const std::string& userId) {
    return BackendManager::CreateQuery(Tags::ProfileCollectionTag, {{Tags::UserIdTag, userId}});
}

/// Whether a gift's field holds a number that may be granted. Gems and a score are added to the profile, so
/// they count only from 0 up; `Status::NO` still means none.
bool grantable(std::string_view key, const platform::Fields& value) {
    const std::optional<int> number = fromJson<int>(value.dump());
    if (!number) return false;
    // A negative number passes under any other key; under these two, `Status::NO` is the one
    // negative value that can.
    const bool amount = equalsIgnoreCase(key, "coins") || equalsIgnoreCase(key, "score");
    return !amount || *number >= 0 || *number == Status::NO;
}

/// Anyone who reaches the database may have written the gift: each field that cannot be granted is left out
/// and logged, and the others still count.
std::optional<UserDataRestoreDef> readGift(const Document& document) {
    // Without an object there are no fields to check, and the caller sees the same "none" as for a
    // missing document.
    if (!document.fields.is_object()) return std::nullopt;
    platform::Fields fields = document.fields;
    std::vector<std::string> refused;
    // A default record serves just to list the field names. They are matched without regard to
    // case, so "Coins" is checked like "coins". Names the record does not know are not checked
    // here.
    UserDataRestoreDef().forEachField([&](std::string_view key, const auto& /*default*/) {
        for (const auto& [name, value] : fields.items()) {
            // Collected first and erased afterwards, since erasing from `fields` inside this loop
            // would invalidate its iterators.
            if (equalsIgnoreCase(name, key) && !grantable(key, value)) refused.push_back(name);
        }
    });
    for (const std::string& name : refused) {
        const std::string value = fields[name].dump();
        // Keeps a long value from flooding the log: one of 60 characters is cut to its first 40
        // and "...".
        logWarning("GetUserGift: ignored {} = {}", name,
                   value.size() > 40 ? value.substr(0, 40) + "..." : value);
        fields.erase(name);
    }
    return fromJson<UserDataRestoreDef>(fields.dump());
}
}  // namespace

void BackendManager::GetUserGift(
    const std::string& userId, Lifetime owner,
    std::function<void(const std::optional<UserDataRestoreDef>&, const nlohmann::json&)> onCompletes) {
    platform::Cloud* cloud = cloudStore();
    // Here, and on a read error below, `onCompletes` is not called, so a caller must not wait for
    // it to go on.
    if (!cloud) return debugLog(fmt::format("GetUserGift: {}", noDatabase), true);
    const auto onRead = [then = std::move(onCompletes)](const Answer<std::optional<Document>>& answer) {
        if (answer.error) return debugLog("GetUserGift: " + *answer.error, true);
        if (!then) return;
        if (!answer.value) return then(std::nullopt, nullptr);
        // Passes on the fields as stored, including refused ones, not the filtered copy:
        // `SetUserGiftAvailed` compares them with the document, and a filtered copy would not
        // match.
        then(readGift(*answer.value), answer.value->fields);
    };
    cloud->get(Tags::UserDataRestoreCollectionTag, userId, std::move(owner), onRead);
}

void BackendManager::SetUserGiftAvailed(const std::string& userId, const UserDataRestoreDef& defaultAward,
                                        const nlohmann::json& asRead, Lifetime owner,
                                        std::function<void(bool)> taken) {
    platform::Cloud* cloud = cloudStore();
    if (!cloud) {
        debugLog(fmt::format("SetUserGiftAvailed: {}", noDatabase), true);
        // Wraps `taken` so that an empty callback is tolerated, and takes its argument by
        // reference, the form in which `answerLater` is also given an `OnResponse`.
        const std::function<void(const bool&)> refused = [taken = std::move(taken)](bool) {
            if (taken) taken(false);
        };
        return platform::answerLater(std::move(owner), refused, false);
    }
    // The comparison and the write are one operation. If two devices read the same gift, the first
    // commit puts `defaultAward` there, the second no longer finds `asRead` and is refused.
    cloud->commit(platform::WriteBatch().replace(Tags::UserDataRestoreCollectionTag, userId, asRead,
                                                 toFields(defaultAward)),
                  std::move(owner), [taken = std::move(taken)](const Outcome& outcome) {
                      if (outcome.error) debugLog("SetUserGiftAvailed: " + *outcome.error, true);
                      // A changed document and any other failure both give false, so the gift may
                      // be granted on true alone.
                      if (taken) taken(outcome.ok());
                  });
}

void BackendManager::SaveData(const std::string& collection, const std::string& id,
                              const nlohmann::json& data) {
    platform::Cloud* cloud = cloudStore();
    if (!cloud) return debugLog(fmt::format("SaveData: {}", noDatabase), true);
    // The manager itself is the owner, since no caller waits for the answer.
    cloud->set(collection, id, data, this, [](const Outcome& outcome) {
        if (outcome.error) debugLog("SaveData: " + *outcome.error, true);
    });
}

void BackendManager::DeleteData(const std::string& collection, const std::string& id, Lifetime owner,
                                OnResponse OnComplete) {
    // `databaseOrFail` takes both arguments by reference, so they are still whole when they are
    // moved in the next line.
    if (platform::Cloud* cloud = databaseOrFail(owner, OnComplete)) {
        cloud->remove(collection, id, std::move(owner), responding(deletionResponse, std::move(OnComplete)));
    }
}

// All pairs must match, and an empty map selects the whole collection. The values are strings, so
// a number field needs a `where` of its own, as in `visibleProfiles`.
Query BackendManager::CreateQuery(const std::string& collection,
                                  const std::map<std::string, std::string>& whereEqual) {
    Query query(collection);
    for (const auto& [field, value] : whereEqual) query.where(field, Is::Equal, value);
    return query;
}

void BackendManager::GetSnapshots(const Query& query, Lifetime owner, OnResponse OnComplete) {
    if (platform::Cloud* cloud = databaseOrFail(owner, OnComplete)) {
        cloud->find(query, std::move(owner), responding(queryResponse, std::move(OnComplete)));
    }
}

void BackendManager::GetPosition(const Query& query, Lifetime owner, OnResponse OnComplete) {
    if (platform::Cloud* cloud = databaseOrFail(owner, OnComplete)) {
        cloud->count(query, std::move(owner), responding(countResponse, std::move(OnComplete)));
    }
}

// Without a starting player `OnCreate` runs before this method returns; with one it runs after a
// lookup. It is called unchecked, so it must not be empty.
void BackendManager::LeaderboardQuery(const ScorePage& page, Lifetime owner,
                                      std::function<void(const std::optional<Query>&)> OnCreate) {
    using platform::Direction;
    Query query =
        visibleProfiles(page.collection)
            .where(Tags::AppVersionTag, Is::AtLeast, std::int64_t{page.minAppVersion})
            .orderBy(Tags::MaxScoreTag, page.accending ? Direction::Ascending : Direction::Descending)
            .limit(page.limit);
    // `where` changes the query in place, so its result can be ignored.
    if (page.country) query.where(Tags::CountryTag, Is::Equal, *page.country);
    if (!page.startingId) return OnCreate(query);

    GetSnapshots(profileOf(*page.startingId), std::move(owner),
                 [query, then = std::move(OnCreate)](const BackendResponse& start) {
                     if (!start.isSuccess) return then(std::nullopt);
                     // The captured query is const inside this lambda, and `startAt` needs one it
                     // can change, hence the copy.
                     then(Query(query).startAt(start.snapshots.back()));
                 });
}

void BackendManager::GetLeaderboardSnapshots(const ScorePage& page, const Lifetime& owner,
                                             OnResponse OnComplete) {
    // The owner is needed twice, for the lookup of the first player and then for the page itself,
    // so it is copied into the callback and not moved.
    LeaderboardQuery(page, owner,
                     [this, owner, then = std::move(OnComplete)](const std::optional<Query>& query) {
                         if (query) return GetSnapshots(*query, owner, then);
                         if (then) then(failed("The page's first player was not found"));
                     });
}

// If the fetch fails or finds nothing, the earlier snapshot stays.
void BackendManager::GetUserSnapshot() {
    GetSnapshots(profileOf(currentProfile().userId), this, [this](const BackendResponse& response) {
        if (response.isSuccess)
            leaderboardUserLastSnapshot = std::make_shared<Document>(response.snapshots.back());
    });
}

void BackendManager::GetPlayerPosition(const std::string& collection, Lifetime owner, OnResponse OnComplete) {
    // Runs beside the count below: `OnComplete` does not wait for it, so the snapshot may still be
    // old or null when the position arrives.
    GetUserSnapshot();
    const std::int64_t best = currentProfile().maxScore;
    // The comparison is strict, so ties are not ahead: with a best of 500 against 700, 500 and 300
    // the count is 1, and the leader gets 0.
    GetPosition(visibleProfiles(collection).where(Tags::MaxScoreTag, Is::Greater, best), std::move(owner),
                std::move(OnComplete));
}

}  // namespace pellora

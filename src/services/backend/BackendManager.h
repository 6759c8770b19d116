// The app's layer over the backend: its start, the one remote-config fetch that all callers share, and the
// document operations.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"
#include "foundation/records/RewardRecords.h"
#include "foundation/util/EnumDescription.h"
#include "platform/Answer.h"
#include "platform/cloud/Query.h"

namespace pellora {

namespace platform {
class Cloud;
}
/// In `BackendResponse.h`.
struct BackendResponse;

class BackendManager : public Owner {
public:
    /// `GetDescription` gives the key.
    enum class RemoteConfigKeys { IAPProductDef_Live, FeatureConfig_Live, Debug_String, tscred };
    enum class RemoteConfigStates { NA, Fetching, Failed, Successful };
    /// After a success it has every key, with `unsetValue` for one that is not set; after a failure it is
    /// empty.
    using RemoteConfigData = std::map<std::string, std::string>;
    static constexpr const char* unsetValue = "{}";
    using RemoteConfigEvent = Event<RemoteConfigStates, const RemoteConfigData&, const std::string&>;
    using OnResponse = std::function<void(const BackendResponse&)>;

    /// The names of collections and fields.
    struct Tags {
        static constexpr const char* ProfileCollectionTag = "UserProfile_Global";
        static constexpr const char* TournamentCollectionTag = "Tournament/{Month}/{Key}";
        static constexpr const char* UserDataRestoreCollectionTag = "UserDataRestore";
        static constexpr const char* AppVersionTag = "appVersion";
        static constexpr const char* MaxScoreTag = "maxScore";
        static constexpr const char* CountryTag = "country";
        static constexpr const char* HideMeTag = "hideMe";
        static constexpr const char* UserIdTag = "userId";
        static constexpr const char* LeagueStartDt = "installDt";
        static constexpr const char* LeagueEndDt = "installDt";
    };

    /// One page of the visible profiles, by best score.
    struct ScorePage {
        std::string collection;
        int minAppVersion = 0;
        int limit = 0;
        bool accending = false;
        std::optional<std::string> country;
        /// The player with whom the page begins.
        std::optional<std::string> startingId;
    };

    static BackendManager& Instance();

    /// Raised once, when `Globals::isBackendInit` has turned true.
    static inline Event<> OnBackendInit;
    /// Null until the backend is ready.
    static platform::Cloud* cloudStore();

    /// The backend is ready a frame later at the earliest. If it cannot run on this device, it never is.
    void Init();
    /// Tells analytics and the crash reporter who plays, and sends the events that waited for the backend.
    void setUserInfo();
    /// Logs for developers only.
    static void debugLog(std::string_view msg, bool isEx = false);

    // Remote config.

    /// Answers (state, data, message) once. The first success serves the whole run, and is from then on
    /// answered before the call returns. A request made before the backend is ready waits for it.
    void GetRemoteConfig(Lifetime owner, RemoteConfigEvent::Callback OnComplete);
    /// In this form an owner that asks again while it waits is still answered only once.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void GetRemoteConfig(T* owner, Method method) {
        SavedCompleteFunctions->remove(owner);
        GetRemoteConfig(Lifetime(owner), std::bind_front(method, owner));
    }

    // Documents. Without a database each of these fails.

    /// Answers none when there is no gift document, and not at all when the read fails. The gift comes with
    /// the document as it was read, which taking it needs.
    void GetUserGift(
        const std::string& userId, Lifetime owner,
        std::function<void(const std::optional<UserDataRestoreDef>&, const nlohmann::json& asRead)>
            onCompletes);
    /// Writes `defaultAward` in place of the gift, if the document still holds it `asRead`, and answers
    /// whether it did: two copies of one data folder cannot both take it.
    void SetUserGiftAvailed(const std::string& userId, const UserDataRestoreDef& defaultAward,
                            const nlohmann::json& asRead, Lifetime owner, std::function<void(bool)> taken);

    /// Replaces the document. A failure is only logged.
    void SaveData(const std::string& collection, const std::string& id, const nlohmann::json& data);
    void DeleteData(const std::string& collection, const std::string& id, Lifetime owner,
                    OnResponse OnComplete);

    static platform::Query CreateQuery(const std::string& collection,
                                       const std::map<std::string, std::string>& whereEqual = {});
    void GetSnapshots(const platform::Query& query, Lifetime owner, OnResponse OnComplete);
    /// Counts what the query would give.
    void GetPosition(const platform::Query& query, Lifetime owner, OnResponse OnComplete);

    /// Answers none when the starting player cannot be found.
    void LeaderboardQuery(const ScorePage& page, Lifetime owner,
                          std::function<void(const std::optional<platform::Query>&)> OnCreate);
    void GetLeaderboardSnapshots(const ScorePage& page, const Lifetime& owner, OnResponse OnComplete);
    /// Fetches `leaderboardUserLastSnapshot`, the player's own document.
    void GetUserSnapshot();
    std::shared_ptr<const platform::Document> leaderboardUserLastSnapshot;
    /// Counts the visible profiles with a higher best score than the player's.
    void GetPlayerPosition(const std::string& collection, Lifetime owner, OnResponse OnComplete);

private:
    void onStarted(const platform::Outcome& outcome);

    void FetchDataAsync();
    void FetchComplete(const platform::Answer<RemoteConfigData>& fetched);
    /// Answers and forgets all who wait.
    void UpdateRemoteConfigState(RemoteConfigStates state, const RemoteConfigData& data,
                                 const std::string& message);

    RemoteConfigStates remoteConfigState = RemoteConfigStates::NA;
    std::unique_ptr<RemoteConfigEvent> SavedCompleteFunctions = std::make_unique<RemoteConfigEvent>();
    RemoteConfigData remoteConfigData;
};

constexpr auto enumMembers(BackendManager::RemoteConfigKeys) {
    using Key = BackendManager::RemoteConfigKeys;
    return std::to_array<EnumMember<Key>>({
        {Key::IAPProductDef_Live, "IAPProductDef_Live", "Android_IAPProductDef_Live"},
        {Key::FeatureConfig_Live, "FeatureConfig_Live", "Android_FeatureConfig_Live"},
        {Key::Debug_String, "Debug_String"},
        {Key::tscred, "tscred"},
    });
}

}  // namespace pellora

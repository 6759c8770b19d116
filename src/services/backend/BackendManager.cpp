// The backend's start, and the shared fetch of the remote config.
#include "services/backend/BackendManager.h"

#include <utility>

#include "foundation/core/SchedulerManager.h"
#include "foundation/state/UIGlobals.h"
#include "platform/cloud/Cloud.h"
#include "platform/config/RemoteConfig.h"
#include "platform/device/Device.h"
#include "platform/reporting/Analytics.h"
#include "platform/reporting/CrashReporter.h"
#include "services/AppManager.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

namespace {
constexpr double profileWaitSeconds = 6;
constexpr double pushDelaySeconds = 0.5;
}  // namespace

BackendManager& BackendManager::Instance() {
    return appLocal<BackendManager>();
}

platform::Cloud* BackendManager::cloudStore() {
    // The document operations get the database through here, so they take their failure branch
    // until `onStarted` has set the flag.
    return globals().isBackendInit ? &platform::cloud() : nullptr;
}

// After an exception or a failed start the flag is still false, so a later call tries again.
void BackendManager::Init() {
    if (globals().isBackendInit) return;
    try {
        platform::cloud().start(this, std::bind_front(&BackendManager::onStarted, this));
    } catch (const std::exception& error) {
        debugLog(error.what(), true);
    }
}

void BackendManager::onStarted(const platform::Outcome& outcome) {
    if (outcome.error) return debugLog("The backend cannot run here: " + *outcome.error, true);
    // Two calls of `Init` before the first answer both start the backend; the second answer ends
    // here, so `OnBackendInit` is not raised again.
    if (globals().isBackendInit) return;

    if (globals().userProfile) {
        setUserInfo();
    } else {
        // Without a profile there is no user id to report yet. The queued analytics events wait
        // too, because `setUserInfo` sends them.
        SchedulerManager::instance->addNewEvent(
            this, [this] { setUserInfo(); }, profileWaitSeconds, false, "setUserInfo");
    }
    // Must come before the calls below and the event: a listener that asks `cloudStore` would
    // otherwise still get null.
    globals().isBackendInit = true;
    appManager().getInAppProductListFromCloud();
    appManager().schedulePushRegistration(pushDelaySeconds);
    appManager().APIScheduler();
    OnBackendInit.raise();
}

void BackendManager::setUserInfo() {
    try {
        const UserProfile& profile = currentProfile();
        platform::analytics().setUserId(profile.userId);
        platform::crashReporter().setUserId(profile.userId);
        platform::crashReporter().setCustomKey("Country", profile.country);
        platform::crashReporter().setCustomKey("Language", platform::device().language);
        // Last, so that the waiting events go out after the user id is set.
        appManager().logPendingAnalyticsEvents();
    } catch (const std::exception& error) {
        debugLog(fmt::format("setUserInfo: {}", error.what()), true);
    }
}

void BackendManager::debugLog(std::string_view msg, bool isEx) {
    if (!uiGlobals().isDeveloperUser) return;
    logMessage(isEx ? LogLevel::Error : LogLevel::Info, fmt::format("BackendManager: {}", msg));
}

void BackendManager::GetRemoteConfig(Lifetime owner, RemoteConfigEvent::Callback OnComplete) {
    if (remoteConfigState == RemoteConfigStates::Successful) {
        if (OnComplete) OnComplete(remoteConfigState, remoteConfigData, "Data Already Recived");
        return;
    }
    // Stored before the state is checked, so a request made during a fetch joins it and gets the
    // same answer.
    SavedCompleteFunctions->add(std::move(owner), std::move(OnComplete));
    if (remoteConfigState == RemoteConfigStates::Fetching) return;

    // Set even while the backend is not ready, so that further requests do not add
    // `FetchDataAsync` to `OnBackendInit` a second time.
    remoteConfigState = RemoteConfigStates::Fetching;
    if (globals().isBackendInit) {
        FetchDataAsync();
    } else {
        OnBackendInit.add(this, &BackendManager::FetchDataAsync);
    }
}

void BackendManager::FetchDataAsync() {
    debugLog("Fetching the remote config");
    platform::remoteConfig().fetch(this, std::bind_front(&BackendManager::FetchComplete, this));
}

void BackendManager::FetchComplete(const platform::Answer<RemoteConfigData>& fetched) {
    if (fetched.error) {
        debugLog("Retrieval hasn't finished. " + *fetched.error, true);
        // `Failed` lets the next `GetRemoteConfig` start a new fetch.
        return UpdateRemoteConfigState(RemoteConfigStates::Failed, {}, "Failed t Fetch Data");
    }
    debugLog("Remote config fetched");
    remoteConfigData = fetched.value;
    for (const RemoteConfigKeys key : GetEnumValues<RemoteConfigKeys>()) {
        // `try_emplace` keeps fetched values and fills just the gaps: if "tscred" alone was
        // fetched, the other three keys get "{}".
        remoteConfigData.try_emplace(GetDescription(key), unsetValue);
    }
    UpdateRemoteConfigState(RemoteConfigStates::Successful, remoteConfigData, "Successfully Recived Data");
}

void BackendManager::UpdateRemoteConfigState(RemoteConfigStates state, const RemoteConfigData& data,
                                             const std::string& message) {
    // Changed before anyone is answered: a callback that asks again gets the data at once after a
    // success, and starts a new fetch after a failure.
    remoteConfigState = state;
    // Taken first, so that a caller who asks again from its answer waits for the next fetch.
    const auto waiting = std::exchange(SavedCompleteFunctions, std::make_unique<RemoteConfigEvent>());
    waiting->raise(state, data, message);
}

}  // namespace pellora

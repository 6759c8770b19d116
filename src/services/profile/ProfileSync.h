// How `AppManager` keeps the profile on the device and in the cloud, and the player's privacy choices.
#pragma once

#include <memory>

#include "engine/core/Owner.h"
#include "foundation/state/Constants.h"
#include "services/profile/CloudMirror.h"

namespace pellora {

struct UserProfile;

/// The occasion of a cloud write.
enum class UserUpdateEndPoint { FirstInstall, Logout, LB, Daily, GameOver };

class ProfileSync {
public:
    /// Makes the stored profile, or a new one, the current one.
    void setupUserProfile();
    /// The one call that reports a change. The profile is stored when it returns, and `Globals::userProfile`
    /// is a fresh copy. It goes to the cloud once in 24 hours, whatever `doUpdate` says: that only moves
    /// the daily stamps.
    void updateUserProfile(std::shared_ptr<UserProfile> userProfile, bool doUpdate);
    /// Stores the profile and starts its cloud write, which later queries see. `Daily` stores nothing, and
    /// writes only when the last write is 24 hours old.
    void saveUserProfile(std::shared_ptr<UserProfile> userProfile, UserUpdateEndPoint endPoint);

    /// Deletes the cloud profile, which is then never written again. Answers `Success` or `Failure`; without
    /// a database, before it returns.
    void removeMyData(Lifetime owner, CallBackDelegate callBackMethod);
    /// These two take `Status::YES` or `Status::NO`. Hiding and showing go to the cloud at once.
    void updateConsentStatus(int status);
    void updateHideMeStatus(int status);
    /// Whether the player lives where privacy rules apply.
    bool isPrivacyApplied();
    bool isEUCountry() { return isPrivacyApplied(); }

    /// Tries every second until the backend is ready.
    void RegisterForPushNotifications();
    void schedulePushRegistration(double seconds);
    /// Stamps the token as current: every 72 hours, or after a minute if it has changed.
    void saveUserPushToken(bool isPushTokenChanged);

private:
    CloudMirror mirror_;
};

}  // namespace pellora

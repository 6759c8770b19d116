// The player's record. `globals().userProfile` is the current one; nothing here saves it.
// Integer flags hold `Status::YES` or `Status::NO`.
#pragma once

#include "foundation/json/Fields.h"
#include "foundation/records/Status.h"
#include "foundation/text/NullableText.h"

namespace pellora {

struct BaseProfile {
    /// A GUID made at the first start; the key of the cloud document.
    NullableText userId;
    /// One of `LoginTypes`.
    NullableText loginType;
    NullableText emailId;
    /// The name that other players see.
    NullableText firstName;
    /// The country's name; `UserProfile::unknownCountry` until it has been looked up.
    NullableText country;
    NullableText userImgUrl;
    NullableText countryImgUrl;
    NullableText facebookId;
    NullableText currentOS;
    NullableText deviceUID;
    /// "default", or test:variant pairs joined by commas.
    NullableText abTest;
    NullableText abTestId;
    int maxScore = 0;
    int totalLifeTimeScore = 0;
    int appVersion = 0;
    NullableText pushDeviceToken;
    NullableText fbAccessToken;
    int isIAPUser = 0;
    /// Daily rewards: how many, and the last one's date as yyyyMMdd and as text.
    int drCount = 0;
    int lastDRAvailedID = 0;
    NullableText lastDRAvailedDT;

    /// The score of the game in progress.
    int score() const { return score_; }
    /// Leaves a line for the developers' log viewer, as does reading a profile.
    void setScore(int score);
    void afterRead() { setScore(score_); }

    RECORD_FIELDS(userId, loginType, emailId, firstName, country, userImgUrl, countryImgUrl, facebookId,
                  currentOS, deviceUID, abTest, abTestId, score_, maxScore, totalLifeTimeScore, appVersion,
                  pushDeviceToken, fbAccessToken, isIAPUser, drCount, lastDRAvailedID, lastDRAvailedDT)

private:
    int score_ = 0;
};

struct UserProfile : BaseProfile {
    static constexpr const char* unknownCountry = "UnKnown";
    /// In `adFreeExpiryDt` and `installDt`.
    static constexpr const char* noDate = "2001-01-01";

    int userLevel = 0;
    /// Yes when ads are removed.
    int isAddFree = 0;
    int adFreeSubType = 0;
    /// "yyyy-MM-dd"; "2050-01-01" means for ever.
    NullableText adFreeExpiryDt;
    /// Yes keeps the player off the leaderboards.
    int hideMe = 0;
    int adConsent = 0;
    /// Gems.
    int currency = 0;
    /// Banners shown, interstitials closed and videos finished, in all.
    int bnr = 0;
    int ints = 0;
    int rv = 0;
    /// Where the install came from.
    NullableText network;
    NullableText campaign;
    NullableText siteId;
    /// Revenue so far, as decimal text.
    NullableText adRev;
    NullableText iapRev;
    int installVersion = 0;
    /// "yyyy-MM-dd HH:mm:ss".
    NullableText installDt;
    /// The attribution service's id for this install.
    NullableText afId;
    /// The avatar's index as decimal text.
    NullableText avatar;
    /// JSON text.
    NullableText inventory;

    /// Makes this a new player. The device's user id is kept if it has one; the id and the new guest name
    /// go into the preferences.
    void populateDefaultValues();

    void AddCurrency(int gems);
    /// Pays, with the spending sound, if the player has that many gems.
    bool SubtractCurrency(int gems);

    DERIVED_RECORD_FIELDS(BaseProfile, userLevel, isAddFree, adFreeSubType, adFreeExpiryDt, hideMe, adConsent,
                          currency, bnr, ints, rv, network, campaign, siteId, adRev, iapRev, installVersion,
                          installDt, afId, avatar, inventory)
};

}  // namespace pellora

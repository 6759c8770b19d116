/*
 * Hands out gems, prices a revive, times the daily bonus and delivers the restore gift. Reward
 * amounts come from the features config, with built-in values for when it has no such record. The
 * gift takes two steps: `GetDataRestoreStatus` reads it and remembers both the gift and its
 * document, then `ApplyDataRestore` claims it in the cloud and grants it only on confirmation.
 * Grants change the current profile first and then pass it to `AppManager` to be updated.
 */
#include "services/engagement/Rewards.h"

#include <algorithm>

#include "board/progress/MilestoneManager.h"
#include "engine/core/Strings.h"
#include "engine/time/Clocks.h"
#include "foundation/json/Json.h"
#include "foundation/json/StoredJson.h"
#include "foundation/prefs/PrefKeys.h"
#include "foundation/records/FeaturesTypes.h"
#include "foundation/state/UIGlobals.h"
#include "platform/reporting/Analytics.h"
#include "platform/storage/Preferences.h"
#include "services/AppManager.h"
#include "services/backend/BackendManager.h"
#include "services/ports/ServicesSessionPort.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

namespace {
constexpr int defaultRevivePrice = 100;
constexpr const char* noGiftLine = "GetAndApplyUserGift:Rewards are null";

/// The daily bonus's pop-up: the earliest time of the next one, and what puts it off.
constexpr const char* nextPopUpKey = "DRPopUp";
constexpr int popUpMinutesAfterInstall = 5;
constexpr int popUpPauseHours = 6;
constexpr int newcomerClaims = 10;
constexpr int lapsedHours = 48;

std::optional<RewardDef> builtInReward(int type) {
    if (type == RewardTypes::VIDEOAD) return Globals::videoAdReward();
    if (type == RewardTypes::ADBREAK) return Globals::adbreakReward();
    return std::nullopt;
}

// A date that is not stored does not hold the pop-up back.
bool isTooSoonForPopUp(DateTime now) {
    const std::optional<DateTime> next = getStoredDate(nextPopUpKey);
    const std::optional<DateTime> installed = getStoredDate(PrefKeys::installDt);
    return (next && now < *next) ||
           (installed && (now - *installed).totalMinutes() < popUpMinutesAfterInstall);
}

void restoreScore(int score) {
    UserProfile& profile = currentProfile();
    // A restore can only raise the scores: a gift of 500 leaves a player at 800 where they are.
    // The milestones then follow the score that resulted, not the one in the gift.
    const int restored = std::max(profile.score(), score);
    profile.setScore(restored);
    profile.maxScore = std::max(profile.maxScore, score);
    servicesSession().UpdateOnlyScoreAndSave();
    MilestoneManager::Instance().ChangeColorUnlockMilestone(restored);
    MilestoneManager::Instance().ChangeUnlockMilestone(restored);
}
}  // namespace

std::optional<RewardDef> Rewards::getReward(int type) {
    const auto record = appManager().GetFeaturesConfig(FeaturesTypes::RewardDef);
    // The built-in rewards stand in only for a missing record. A record whose list is unreadable
    // or lacks the type gives no reward.
    if (!record) return builtInReward(type);
    for (RewardDef& reward :
         readStored<std::vector<RewardDef>>(record->tag1, "The rewards").value_or(std::vector<RewardDef>())) {
        // `value_or` returned a list of its own, which lives as long as the loop, so the entry can
        // be moved out of it.
        if (reward.type == type) return std::move(reward);
    }
    return std::nullopt;
}

int Rewards::getRewardsCount(int type) {
    const std::optional<RewardDef> reward = getReward(type);
    return reward ? reward->hints : 0;
}

std::optional<RewardDef> Rewards::giveReward(int type) {
    std::optional<RewardDef> reward = getReward(type);
    if (!reward) return reward;
    currentProfile().AddCurrency(reward->hints);
    appManager().updateUserProfile(globals().userProfile, false);
    // Only video rewards are reported, and only once the backend is up; the gems are given either
    // way.
    if (type == RewardTypes::VIDEOAD && globals().isBackendInit) {
        platform::analytics().logEvent(platform::Analytics::earnVirtualCurrencyEvent,
                                       {{"Rewarded Video", std::int64_t{reward->hints}}});
    }
    return reward;
}

int Rewards::GetRevive() {
    const auto record = appManager().GetFeaturesConfig(FeaturesTypes::REVIVE);
    // The default of 100 applies when there is no record; a `tag1` that is no number makes the
    // price 0.
    return record ? parseNumber<int>(record->tag1).value_or(0) : defaultRevivePrice;
}

bool Rewards::isDRAvailable_v2(bool forPopup) {
    const DateTime now = clocks().now();
    if (forPopup && isTooSoonForPopUp(now)) return false;
    const std::optional<DateTime> claimed = getStoredDate(UIGlobals::lastDailyRewardGotDTKey);
    // Days are compared, not hours: a bonus claimed at 23:50 is available again from midnight. A
    // claim dated later than now, as after the clock was set back, also blocks it.
    if (claimed && now.date() <= claimed->date()) return false;
    // The pause is written only once the bonus is known to be available. It applies to players
    // with a count of at most 10 and to those whose last claim is absent or at least 48 hours old;
    // for others no new pause is set.
    if (forPopup && (platform::prefs().getInt("NoOfDRAvail") <= newcomerClaims ||
                     Prompts::isTime(UIGlobals::lastDailyRewardGotDTKey, lapsedHours))) {
        setStoredDate(nextPopUpKey, now + TimeSpan::fromHours(popUpPauseHours));
    }
    return true;
}

void Rewards::GetDataRestoreStatus(Lifetime owner, std::function<void(bool)> IsRewardAvailable) {
    if (!IsRewardAvailable) return;
    if (dataRestoreReward) return IsRewardAvailable(dataRestoreReward->holdsGift());
    // The count is copied when the read starts and compared when it ends. If a gift is applied in
    // between, 0 no longer equals 1, and the late answer is reported as no gift and not stored.
    const auto onRead = [this, applied = giftsApplied_, answer = std::move(IsRewardAvailable)](
                            const std::optional<UserDataRestoreDef>& gift, const nlohmann::json& asRead) {
        if (!gift) logInfo("{}", noGiftLine);
        const bool available = gift && gift->holdsGift() && applied == giftsApplied_;
        if (available) {
            // The gift and its document are stored together, since taking the gift needs the
            // document that belongs to it.
            dataRestoreReward = gift;
            giftAsRead_ = asRead;
        }
        answer(available);
    };
    BackendManager::Instance().GetUserGift(currentProfile().userId, std::move(owner), onRead);
}

void Rewards::ApplyDataRestore(Lifetime owner, std::function<void(bool)> granted) {
    // `owner` guards only the answer. The cloud call below runs under `appOwner()`, so the gift is
    // still granted when the screen that asked for it has gone.
    const auto answer = [owner, granted = std::move(granted)](bool given) {
        if (granted && owner.alive()) granted(given);
    };
    if (!dataRestoreReward) {
        logInfo("{}", noGiftLine);
        return answer(false);
    }
    // The callback needs its own copy, because the member is cleared before the cloud answers.
    // Clearing it now also makes a second call find nothing to apply.
    const UserDataRestoreDef gift = *dataRestoreReward;
    dataRestoreReward.reset();
    ++giftsApplied_;

    // Taken first: a gift taken and not granted is a matter for support, one granted twice is lost gems.
    BackendManager::Instance().SetUserGiftAvailed(currentProfile().userId, {}, std::exchange(giftAsRead_, {}),
                                                  appOwner(), [this, gift, answer](bool taken) {
                                                      if (taken) grant(gift);
                                                      answer(taken);
                                                  });
}

// `Status::NO` in the coins or the score means that the gift has none. Ad-free is only ever
// switched on here, so a gift without it does not take it away. The update comes last, to cover
// all the changes.
void Rewards::grant(const UserDataRestoreDef& gift) {
    UserProfile& profile = currentProfile();
    if (gift.coins != Status::NO) profile.AddCurrency(gift.coins);
    if (profile.isAddFree == Status::NO && gift.isAdFree == Status::YES) profile.isAddFree = Status::YES;
    if (gift.score != Status::NO) restoreScore(gift.score);
    appManager().updateUserProfile(globals().userProfile, true);
}

}  // namespace pellora

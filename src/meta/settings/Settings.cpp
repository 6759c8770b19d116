/*
 * Fills the settings screen at each opening and turns a tapped row into its action. Init() needs
 * the layout to be built, since it writes to the texts, buttons and components that were made
 * there. Rows tagged with a kind arrive at onSettingsItemClick(), which sends them through actOn()
 * and then redraws the switches; the restore row calls onBtnRestoreClick() directly. The switch
 * rows keep no setting of their own: the state is in globals().gameSettings, and showSwitches()
 * copies it to the rows.
 */
#include "meta/settings/Settings.h"

#include "board/progress/GameStatsManager.h"
#include "engine/gfx/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "foundation/core/EventBusManager.h"
#include "foundation/dialogs/Messages.h"
#include "foundation/prefs/Switches.h"
#include "foundation/scenes/SceneLoadingManager.h"
#include "foundation/screens/ScreenData.h"
#include "foundation/text/Texts.h"
#include "meta/links/Links.h"
#include "meta/links/SocialPages.h"
#include "meta/settings/DeveloperSection.h"
#include "meta/settings/GameLabels.h"
#include "meta/settings/GiftManager.h"
#include "platform/ads/Ads.h"
#include "services/AppManager.h"
#include "services/ads/AdMediationManager.h"
#include "services/ads/AdsManager.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

namespace {
// Looks the name up by the type's number, so the table must keep the exact order of
// SettingsItemType. GameReset, for one, is number 19 and finds the entry at index 19. A type added
// to the enum without a name at the same place would shift the later names or read past the end.
const char* nameOf(SettingsItem::SettingsItemType type) {
    constexpr const char* names[] = {"Music",
                                     "Sound_Effects",
                                     "Ads_Free",
                                     "Restore_Purchases",
                                     "Rate_Us",
                                     "More_Games",
                                     "Contact_Us",
                                     "Like_FB",
                                     "Follow_Insta",
                                     "Follow_Twitter",
                                     "View_Privacy_Policy",
                                     "Request_Your_Data",
                                     "Delete_Your_Data",
                                     "Hide_Your_Data",
                                     "Turn_Off_Consent",
                                     "IAP_Coins",
                                     "VideoAd",
                                     "Vibration",
                                     "Themes",
                                     "GameReset",
                                     "Terms",
                                     "PlayHelp",
                                     "ScoreHelp",
                                     "PowerUpHelp",
                                     "Profile"};
    return names[static_cast<int>(type)];
}

bool isAdFree() {
    return currentProfile().isAddFree > 0;
}

void showRestoreResult(const char* text, Action onPop = {}) {
    showInfo("Restore Purchases", text, Anchor::Centre, std::move(onPop));
}

// Flips the switch before the event goes out, so that a listener reading the setting finds the new
// value.
void switchMusic() {
    flipSwitch(&GameSettings::music, SettingKeys::music);
    EventBusManager::publishEvent(EvtType::MusicSettingChange);
}

// The flip comes first because the ads take their mute from the new value: turning the sounds off
// makes sounds false and so calls setMuted(true).
void switchSounds() {
    flipSwitch(&GameSettings::sounds, SettingKeys::sounds);
    applySoundSwitch();
    AdMediationManager::instance().setMuted(!globals().gameSettings.sounds);
}
}  // namespace

// Data that does not unpack to SettingsData leaves the screen as it was. Otherwise the rows are
// brought up to date here, because the settings may have changed since the layout was built.
void Settings::Init(const std::any& data) {
    const auto* record = unpackRecord<SettingsData>(data);
    if (!record) return;
    makeRoomForTabBar(record->showBottomBar);
    setOnPop(record->onPop);
    // Kept for onResetConfirmation(), which hands it on when it ends the current game.
    playTime = record->playTime;

    versionText->setText("Version " + globals().AppVersion);
    showSwitches();
    showPrivacyRows();
    scrollView->setOffset(0);
    developer_->init();
    giftManager->init();
}

void Settings::showSwitches() {
    const GameSettings& switches = globals().gameSettings;
    soundBtn.show(switches.sounds);
    musicBtn.show(switches.music);
    vibrationBtn.show(switches.vibrate);
}

void Settings::showPrivacyRows() {
    btnHideText->setText(PrivacyActions::hideRowTitle());
    btnConsentText->setText(PrivacyActions::consentRowTitle());

    // Deleting is offered everywhere. Under the GDPR the ad service asks for the consent itself.
    const bool underGdpr = platform::ads().consentGeography() == platform::ConsentGeography::Gdpr;
    // Under the GDPR the request, hide and dialog rows show, but not the consent row. Where only
    // isPrivacyApplied() holds, the consent row takes the dialog's place. With neither, all four
    // are hidden.
    const bool hasPrivacyRules = underGdpr || appManager().isPrivacyApplied();
    buttons.at(ItemType::Request_Your_Data)->node().setActive(hasPrivacyRules);
    buttons.at(ItemType::Hide_Your_Data)->node().setActive(hasPrivacyRules);
    buttons.at(ItemType::Turn_Off_Consent)->node().setActive(hasPrivacyRules && !underGdpr);
    consentDialogRow_->setActive(underGdpr);
}

// Redraws the switches after a click of any kind, so a new switch needs only its case in actOn()
// and its line in showSwitches().
void Settings::onSettingsItemClick(const SettingsItem& item) {
    logInfo("{}", nameOf(item.itemType));
    actOn(item.itemType);
    showSwitches();
    // Last, so that the click already obeys the switches.
    playClick();
}

void Settings::actOn(ItemType type) {
    using App = SocialPages::AppType;
    switch (type) {
        case ItemType::Music: return switchMusic();
        case ItemType::Sound_Effects: return switchSounds();
        case ItemType::Vibration: return flipSwitch(&GameSettings::vibrate, SettingKeys::vibrate);
        case ItemType::Restore_Purchases: return restoreQuietly();
        case ItemType::Rate_Us: return openSoon(openStorePage);
        case ItemType::Contact_Us: return openSoon([] { openSupportMail(); });
        case ItemType::View_Privacy_Policy: return openSoon(openPrivacyPolicy);
        case ItemType::Terms: return openSoon(openTerms);
        case ItemType::Like_FB: return socialPages_->open(App::Fb);
        case ItemType::Follow_Insta: return socialPages_->open(App::Instagram);
        case ItemType::Follow_Twitter: return socialPages_->open(App::Twitter);
        case ItemType::Request_Your_Data: return privacy_.onBtnRequestData();
        case ItemType::Delete_Your_Data: return privacy_.onBtnDeleteData();
        case ItemType::Hide_Your_Data: return privacy_.onBtnHideAndShowData();
        case ItemType::Turn_Off_Consent: return privacy_.onBtnTargetAds();
        // The tap itself resets nothing; the work waits in onResetConfirmation() for the player's
        // answer.
        case ItemType::GameReset:
            return confirm({Texts::resetGameTitle, Texts::resetGameMsg, "YES", "NO"}, this,
                           [this] { onResetConfirmation(); });
        // Kinds without a case, such as Themes or ScoreHelp, do nothing.
        default: return;
    }
}

// Restores without a dialog: the outcome goes to the log, and the row stays tappable only while
// the profile is not ad-free.
void Settings::restoreQuietly() {
    appManager().RestoreProducts([this](int status) {
        logInfo("{}", status == Constants::Success ? "Restore Done" : "Restore Fail");
        buttons.at(ItemType::Restore_Purchases)->setInteractable(currentProfile().isAddFree != Status::YES);
    });
}

// Does not ask the store when the profile is already ad-free. Otherwise it ignores the status it
// gets and looks at the profile again, so a restore that brought nothing back is reported as no
// purchases.
void Settings::onBtnRestoreClick() {
    playClick();
    if (isAdFree()) return showRestoreResult("Already Purchases Restored.");
    showWait();
    appManager().RestoreProducts([this](int) {
        if (isAdFree()) {
            showRestoreResult("Purchases Restored successfully", ownedBy(this, [this] { OnPop.raise(); }));
        } else {
            showRestoreResult("There are no Purchases to Restore.");
        }
        // Stands after both branches, so the wait cover goes away whatever the outcome was.
        hideWait();
    });
}

// Ends the running game and begins a new one. The save is deleted and GameOver() gets the old play
// time before Reset() runs, so that both still concern the old game.
void Settings::onResetConfirmation() {
    globals().blockInterstitialAds = false;
    appManager().deleteSavedGame();
    appManager().GameOver(playTime, true);

    close();
    // Other screens may be stacked besides this one, so the whole stack is cleared.
    for (const ScreenType screen : screens().stackedScreens()) screens().popScreen(screen);
    SandGameManager::Instance->Reset(false);
    // The reset has set the new game's clocks going.
    if (shownScene() != SceneName::GamePlay) {
        // Outside the game scene nobody is playing yet, so neither clock may go on counting.
        GameStatsManager::Instance().EndTimeStat({TimeStatsType::GamePlayTime, TimeStatsType::MilestoneTime});
    }
    // Comes last, so that the labels show the values left by the reset.
    refreshGameLabels();
}

void Settings::onVideoPop(bool giveReward) {
    // Without giveReward the reward is nullopt and giveReward() is not called at all, so no
    // message appears either.
    if (const auto reward = giveReward ? appManager().giveReward(RewardTypes::VIDEOAD) : std::nullopt) {
        showInfo("REWARD", reward->msg);
    }
    // The check for the key comes first because at() throws when no row of that kind was bound.
    if (buttons.contains(ItemType::VideoAd) && !AdsManager::instance().isRewardedVideoAvailable()) {
        buttons.at(ItemType::VideoAd)->node().setActive(false);
    }
}

}  // namespace pellora

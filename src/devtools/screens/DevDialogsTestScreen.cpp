/*
 * Lists buttons that push the app's screens with made-up data, plus one that changes the current
 * profile. Handlers that need nothing from this page are free functions. The two level-up handlers
 * are members, because they go through showLevelUp, which lends the dialog the coin icon and text
 * of this page's balance row. onCreate builds that row, and Init then fills in the amount.
 */
#include "devtools/screens/DevDialogsTestScreen.h"

#include "devtools/DevWidgets.h"
#include "devtools/screens/DevDBScreen.h"
#include "engine/core/Strings.h"
#include "foundation/screens/ScreenData.h"
#include "foundation/screens/ScreensManager.h"
#include "meta/rating/InAppReviewAndroid.h"
#include "meta/shop/AdFreeDialogData.h"
#include "services/AppManager.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

namespace {
constexpr int sampleMilestone = 550'000;
constexpr int sampleScore = 55'555;

void OnBtnSettings() {
    screens().pushScreen(ScreenType::Settings, SettingsData{});
}

void OnBtnAdsFreeDialog() {
    screens().pushScreen(ScreenType::AdFreeDialog, AdFreeDialogData{});
}

void OnBtnPause() {
    screens().pushScreen(ScreenType::PauseScreen, PauseScreenData{});
}

void OnBtnGameOver() {
    // Only the score is set; the other fields keep their defaults.
    screens().pushScreen(ScreenType::GameOverScreen, GameOverScreenData{.score = sampleScore});
}

void OnBtnRevive() {
    screens().pushScreen(ScreenType::ReviveScreen, ContinueScreenData{});
}

void OnBtnAdbreak() {
    screens().pushScreen(ScreenType::AdBreakScreen, AdBreakScreenData{}, /*skipAnimation=*/true);
}

void OnBtnRateUs() {
    // The flag is worked out at each press from whether a review instance exists at that moment,
    // so the same button can open either form of the screen.
    screens().pushScreen(ScreenType::ReviewUsScreen,
                         ReviewUsScreenData{.isNative = static_cast<bool>(InAppReviewAndroid::instance),
                                            .popupObj = appManager().getRatePopUp()});
}

void OnBtnDB() {
    screens().pushScreen(ScreenType::DevDBScreen, DevDBScreenData{});
}

// Unlike its neighbours this opens nothing: it changes the current profile, and no button on this
// page sets the flag back.
void OnBtnTurnOffAds() {
    currentProfile().isAddFree = Status::YES;
    appManager().updateUserProfile(globals().userProfile, false);
}
}  // namespace

void DevDialogsTestScreen::onCreate() {
    Node& list = devkit::list(devkit::page(*this, "TEST SCREENS").body());
    Node& balance = kit::row(list.addChild("balance").sized(0, devkit::rowHeight), devkit::rowHeight).node();
    // Both pointers are kept for showLevelUp. The text stays empty until Init sets it.
    coinIcon = &kit::picture(balance, "gem", kit::fontSize::title).node();
    coinsText = &kit::word(balance, "", kit::fontSize::heading);

    // Puts the click sound before the action. The action is moved into the click handler, which
    // outlives this call, so nothing depends on the local lambda afterwards.
    const auto add = [this](Node& section, const char* name, const char* label, Action action) {
        devkit::button(devkit::buttonGrid(section, 2), name, label)
            .onClick(this, [action = std::move(action)] {
                playClick();
                action();
            });
    };
    Node& dialogs = devkit::section(list, "Dialogs");
    add(dialogs, "test-settings", "Settings", OnBtnSettings);
    add(dialogs, "test-ad-free", "Ad-free offer", OnBtnAdsFreeDialog);
    add(dialogs, "test-pause", "Pause", OnBtnPause);
    add(dialogs, "test-ad-break", "Ad break", OnBtnAdbreak);
    // These two need `this`, hence the lambdas; the free functions convert to an Action as they
    // are.
    add(dialogs, "test-milestone", "Milestone", [this] { OnBtnLevelUpMileStone(); });
    add(dialogs, "test-colour", "Colour unlock", [this] { OnBtnLevelUpColorUnlock(); });
    add(dialogs, "test-revive", "Continue offer", OnBtnRevive);
    add(dialogs, "test-game-over", "Game over", OnBtnGameOver);
    add(dialogs, "test-rate-us", "Rate us", OnBtnRateUs);

    Node& player = devkit::section(list, "Player");
    add(player, "test-profile", "Stored profile", OnBtnDB);
    add(player, "turn-off-ads", "Turn off ads", OnBtnTurnOffAds);
}

void DevDialogsTestScreen::Init(const std::any& data) {
    const auto* record = unpackRecord<DevDialogsTestScreenData>(data);
    if (!record) return;
    // The amount is read once here, and nothing else in this class refreshes it.
    coinsText->setText(std::to_string(currentProfile().currency));
    setOnPop(record->onPop);
}

void DevDialogsTestScreen::OnBtnLevelUpMileStone() {
    showLevelUp({.levelUpType = LevelUpType::Score, .milestoneText = grouped(sampleMilestone)});
}

void DevDialogsTestScreen::OnBtnLevelUpColorUnlock() {
    showLevelUp({.levelUpType = LevelUpType::ColorUnlock, .sandColor = SandColor::Pink});
}

// Takes the data by value so that it can add the two pointers. They point into this page, so this
// screen has to stay alive while the dialog uses them.
void DevDialogsTestScreen::showLevelUp(LevelUpDialogData data) {
    data.targetCoinImage = coinIcon;
    data.coinText = coinsText;
    screens().pushScreen(ScreenType::LevelUpDialog, data);
}

}  // namespace pellora

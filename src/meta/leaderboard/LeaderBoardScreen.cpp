/*
 * Runs the leaderboard from opening to closing: it applies the opening record, switches boards by
 * tab and offers the nickname dialog to guests. `Init` prepares the screen and then loads the
 * first board, and a tab click goes the same way through `loadLeaderboard`. The tab buttons
 * themselves hold the selection: `updateButtonColors` disables the selected one, and
 * `getSelectedLBType` reads that back. `opening` covers both the entry timer and the end of the
 * closing animation, while `request` is cancelled as soon as the screen starts to leave.
 */
#include "meta/leaderboard/LeaderBoardScreen.h"

#include "engine/time/Tween.h"
#include "foundation/prefs/PlayerPrefManager.h"
#include "foundation/screens/ScreenData.h"
#include "foundation/screens/ScreensManager.h"
#include "foundation/text/Countries.h"
#include "meta/leaderboard/PlayerNames.h"
#include "meta/profile/Flags.h"
#include "meta/profile/NameAndAvatarSelectionScreen.h"
#include "platform/accounts/Social.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

using namespace LeaderBoardTypes;

namespace {
// Used twice in a row, for the timer in `Init` and for the tween in `startAnim`, so the slide
// starts about 0.2 s after opening.
constexpr float entryDelay = 0.1f;
constexpr float entrySeconds = 1;
constexpr Ease entryEase{Ease::OutElastic, 0.1f, 0.5f};
constexpr Vec2 shrunkScale{0.1f, 0.05f};
// Closing has two such steps, first shrinking and then moving, so it takes 1 s.
constexpr float closeStepSeconds = 0.5f;

std::string storedName() {
    return PlayerPrefManager::Get(PlayerPrefKeys::firstName, std::string());
}

void askForNickname(Action onPop) {
    screens().pushScreen(ScreenType::NameAndAvatarSelectionScreen,
                         NameAndAvatarSelectionScreenData{.minCharLimit = 3,
                                                          .maxCharLimit = 25,
                                                          .invalidVals = {"Enter Nickname"},
                                                          .onPop = std::move(onPop),
                                                          .inputFieldText = storedName()});
}
}  // namespace

void LeaderBoardScreen::onCreate() {
    // The layout has to exist before the handlers below can be attached to its buttons.
    view.emplace(node());
    view->page.closeButton().onClick.add(this, &LeaderBoardScreen::OnBtnBack);
    view->btnUserImage->onClick.add(this, &LeaderBoardScreen::onBtnUserImageClick);
    view->userLB->leftImageButton->onClick.add(this, &LeaderBoardScreen::onBtnUserImageClick);
    view->btnGroup->onClick.add(this, &LeaderBoardScreen::onBtnByGroupClick);
    view->btnGlobal->onClick.add(this, &LeaderBoardScreen::onBtnGlobalClick);
    view->btnCountry->onClick.add(this, &LeaderBoardScreen::onBtnByCountryClick);
}

// Besides applying the record, this undoes what an animated `pop` leaves behind: zero scale, no
// interaction and `isClosing`. Data of another type changes nothing.
void LeaderBoardScreen::Init(const std::any& data) {
    const auto* record = unpackRecord<LeaderboardData>(data);
    if (!record) return;
    opening.cancelAll();
    isClosing = false;
    node().scale = Vec2(1);
    node().interactable = true;
    view->setBottomBar(record->showBottomBar);
    setOnPop(record->onPop);
    isFullScoreDisplayStatus = false;
    eventVal2 = record->fromHome ? "home" : "GP";
    // Its presence decides later how `pop` closes: with a point the screen shrinks and moves
    // there, without one it closes at once.
    targetPos = record->runAnim ? std::optional(record->startPos) : std::nullopt;
    // Comes before the loading, since rows of the country board copy the flag that this puts on
    // the tab.
    showOwnCountry();
    refreshOwnPictures();

    loadLeaderboard(record->leaderboardType, true);
    delayedCall(opening, entryDelay, [this] { startAnim(); });
    // `pop` brings the banner back.
    AdsManager::instance().destroyBanner();
}

// Stops the entry timer and the pending request, and takes the loader down too, so that it does
// not outlast the screen.
void LeaderBoardScreen::CleanUp() {
    ClosableScreen::CleanUp();
    opening.cancelAll();
    request.cancelAll();
    popLoader();
}

void LeaderBoardScreen::showOwnCountry() {
    const std::string& country = currentProfile().country;
    const std::string code = countryCodeOf(country);
    // Without a country the tab still names what it lists, beside the neutral flag.
    view->countryText->setText(code.empty() ? "COUNTRY" : code);
    view->tabFlagImage->sprite = countryFlag(country);
}

void LeaderBoardScreen::startAnim() {
    tween::moveLocalX(node(), 0, entrySeconds).ease(entryEase).delay(entryDelay);
}

// Needs no check for the board already shown, because the selected tab's button cannot be clicked.
void LeaderBoardScreen::onBtnTabClick(int type) {
    playClick();
    loadLeaderboard(type, false);
}

void LeaderBoardScreen::onBtnPeriodClick(int type) {
    playClick();
    if (displayLBType != type) loadLeaderboard(type, false);
}

void LeaderBoardScreen::onBtnLBScoreModeClick() {
    playClick();
    isFullScoreDisplayStatus = !isFullScoreDisplayStatus;
}

void LeaderBoardScreen::onSocialLoginPop() {
    if (platform::social().isLoggedIn()) loadLeaderboard(FRIENDS, false);
}

// A top list and its relative list share one tab. Friends have no tab, so null leaves all three
// clickable. For a type not listed here, both the buttons and `displayLBType` stay as they were.
void LeaderBoardScreen::setCurrentLBBtn(int type) {
    switch (type) {
        case GROUP:
        case RELATIVE_GROUP: updateButtonColors(view->btnGroup); break;
        case GLOBAL:
        case RELATIVE_GLOBAL: updateButtonColors(view->btnGlobal); break;
        case COUNTRY:
        case RELATIVE_COUNTRY: updateButtonColors(view->btnCountry); break;
        case FRIENDS: updateButtonColors(nullptr); break;
        default: return;
    }
    displayLBType = type;
}

void LeaderBoardScreen::updateButtonColors(const Button* activeButton) {
    for (Button* tab : {view->btnGroup, view->btnGlobal, view->btnCountry}) {
        tab->setInteractable(tab != activeButton);
    }
}

// The tab that is not interactable is the selected one. When all three are clickable, as on the
// friends board, the answer is `RELATIVE_GROUP` for either argument.
int LeaderBoardScreen::getSelectedLBType(bool isTop100) const {
    if (!view->btnCountry->interactable()) return isTop100 ? COUNTRY : RELATIVE_COUNTRY;
    if (!view->btnGlobal->interactable()) return isTop100 ? GLOBAL : RELATIVE_GLOBAL;
    return isTop100 && !view->btnGroup->interactable() ? GROUP : RELATIVE_GROUP;
}

void LeaderBoardScreen::checkAndShowNameChangeDialog() {
    // Asked first: its wait starts again even when the dialog is then not shown.
    if (!appManager().doShowNameChangerPopup()) return;
    // Offered at most once in this screen object's life, and just to players who are not logged in
    // and still have a guest name. `Init` does not reset the flag.
    if (platform::social().isLoggedIn() || isNameChangedScreenShown || !isGuestName(storedName())) return;
    isNameChangedScreenShown = true;
    onBtnUserImageClick();
}

// Does nothing for a logged-in player. Otherwise the dialog's closing repaints the avatar on the
// header, the rank row and the list.
void LeaderBoardScreen::onBtnUserImageClick() {
    if (!platform::social().isLoggedIn()) askForNickname(ownedBy(this, [this] { refreshOwnPictures(); }));
}

void LeaderBoardScreen::OnBtnBack() {
    playClick();
    pop();
}

void LeaderBoardScreen::popIfNothingShown() {
    if (!isOneTimeLoaded) pop();
}

// The request is cancelled first, so that no late answer fills a screen that is leaving.
void LeaderBoardScreen::pop() {
    AdsManager::instance().showBanner();
    request.cancelAll();
    if (!targetPos) return close();
    // A second call during the animation ends here; otherwise the tweens would start again and
    // `close` could run twice.
    if (std::exchange(isClosing, true)) return;

    // Must precede the tweens: the last one registers its completion in this same scope, and
    // cancelling later would drop the call to `close`.
    opening.cancelAll();
    node().interactable = false;
    tween::scale(node(), shrunkScale, closeStepSeconds);
    // The delay equals the shrinking time: the node shrinks from 0 to 0.5 s and travels from 0.5
    // to 1 s.
    tween::move(node(), *targetPos, closeStepSeconds).delay(closeStepSeconds).onComplete(opening, [this] {
        node().scale = Vec2(0);
        close();
    });
}

}  // namespace pellora

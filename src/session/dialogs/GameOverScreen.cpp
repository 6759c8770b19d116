/*
 * Ends a run: `onCreate` builds the result dialog, `Init` fills in the scores, and the two buttons
 * lead on to a fresh game. Retry resets the game at once and then closes the dialog, whereas Home
 * hands the same two steps to a callback of the transition. Both clear `blockInterstitialAds`
 * before the reset.
 */
#include "session/dialogs/GameOverScreen.h"

#include "engine/core/Strings.h"
#include "engine/kit/Kit.h"
#include "foundation/dialogs/DialogSize.h"
#include "foundation/screens/ScreenData.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/Globals.h"
#include "services/AppManager.h"
#include "services/profile/CurrentProfile.h"
#include "session/SandGameManager.h"

namespace pellora {

void GameOverScreen::onCreate() {
    using namespace kit;
    constexpr float cardWidth = metrics::dialogInnerWidth;
    // The member `dialog` hides the kit's function of that name, hence the qualifier.
    dialog = &kit::dialog(node(), "GAME OVER").node();

    Node& result = card(*dialog, "result").node().sized(cardWidth, 520);
    label(result, "SCORE", fontSize::body, colors::softText).node().anchor(Anchor::Top).at(0, -32);
    userScoreText = &label(result, "", fontSize::huge);
    userScoreText->node().anchor(Anchor::Top).at(0, -84).stretchX(metrics::margin, metrics::margin);
    picture(result, "dunes", 0).node().anchor(Anchor::Bottom).at(0, 24).sized(cardWidth - 110, 244);

    Node& plate = card(*dialog, "best").node().sized(cardWidth, 116);
    Node& best = row(plate, 0, 22).node();
    keepWithinParent(best, metrics::margin);
    icon(best, icons::trophy, 60, colors::gold);
    word(best, "BEST", fontSize::body, colors::softText);
    userBestScoreText = &word(best, "", fontSize::heading, colors::gold);

    button(*dialog, "retry", Tone::Go)
        .icon(icons::retry)
        .label("RETRY")
        .onClick(this, &GameOverScreen::OnRetryBtn);
    button(*dialog, "home").icon(icons::home).label("HOME").onClick(this, &GameOverScreen::OnHomeBtn);
}

void GameOverScreen::Init(const std::any& data) {
    // Runs ahead of the record check, so the profile is updated even when no usable record comes,
    // and before the best score is read below.
    appManager().updateUserProfile(globals().userProfile, false);
    const auto* record = unpackRecord<GameOverScreenData>(data);
    if (!record) return;

    SoundManager::instance->PlayGameOverSound();
    appManager().currentScene("LEVEL_FAILED");
    setDialogSize(*dialog);
    userScoreText->setText(grouped(record->score));
    userBestScoreText->setText(grouped(currentProfile().maxScore));
    setOnPop(record->onPop);
    if (record->deleteSaveGame) appManager().deleteSavedGame();
}

// Used by Retry alone, since Home has to put off the reset until the game is covered.
void GameOverScreen::startNewGame() {
    playClick();
    globals().blockInterstitialAds = false;
    SandGameManager::Instance->Reset(false);
}

// Home fades in over the game as it ended, this dialog and all; the new game is laid out, and the dialog
// closed, once home covers them.
void GameOverScreen::OnHomeBtn() {
    playClick();
    globals().blockInterstitialAds = false;
    // Unlike a plain `this`, the handle can tell whether the dialog still exists when the callback
    // runs. The reset goes ahead either way.
    SandGameManager::Instance->coverWithHome([screen = Handle<GameOverScreen>(this)] {
        SandGameManager::Instance->Reset(false);
        if (screen) screen->popSelf();
    });
}

void GameOverScreen::OnRetryBtn() {
    startNewGame();
    SoundManager::instance->PlayGameSound();
    popSelf();
}

}  // namespace pellora

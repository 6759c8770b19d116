/*
 * Gathers the event parameters, screens and session calls for the end of a game. The functions are
 * separate steps that the caller puts in order, and they keep no state here. Scores come from the
 * user profile, which must be loaded, and not from the board session.
 */
#include "board/sand/GameOverFlow.h"

#include "board/ports/BoardSessionPort.h"
#include "board/progress/GameStatsManager.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/screens/ScreenData.h"
#include "foundation/screens/ScreensManager.h"
#include "foundation/state/Globals.h"

namespace pellora {

namespace {
constexpr int dangerRows = 10;

int hiddenScore() {
    return globals().userProfile->score();
}
}  // namespace

EventParams scoreEventParams() {
    EventParams params = servicesPort().createAttributionEvent();
    params["score"] = std::to_string(hiddenScore());
    return params;
}

EventParams scoreAndTimeEventParams() {
    EventParams params = scoreEventParams();
    // `GetTotalTime` gives 0 once gameplay is no longer shown, so the parameters have to be built
    // before that.
    params["gameTime"] =
        fmt::format("{}", GameStatsManager::Instance().GetTotalTime(TimeStatsType::GamePlayTime));
    return params;
}

void offerContinue(std::function<void(bool)> onAnswer) {
    ContinueScreenData offer;
    // Nothing is ended here when the player declines; that is up to the callback.
    offer.hammerClick = std::move(onAnswer);
    screens().pushScreen(ScreenType::ReviveScreen, offer);
}

void showGameOver() {
    boardSession().resetSavedGame();
    screens().pushScreen(ScreenType::GameOverScreen,
                         GameOverScreenData{.onPop = {}, .score = hiddenScore(), .deleteSaveGame = true});
    servicesPort().showInterstitial("GameOver");
}

void reportGameOver(const EventParams& attributionParams) {
    // Analytics waits for the backend, whereas the attribution event is sent either way.
    if (globals().isBackendInit) {
        servicesPort().sendAnalyticsEvent("Gameover", {{"score", std::to_string(hiddenScore())}});
    }
    servicesPort().sendAttributionEvent("Gameover", attributionParams);
}

void updateDangerFlash(int lowestEmptyRow, int gameOverLine) {
    if (Node* flash = boardSession().DangerRedFlash()) {
        // With the line at row 100, the flash is on from row 90 and off at 89. A session without a
        // flash node is skipped.
        flash->setActive(lowestEmptyRow >= gameOverLine - dangerRows);
    }
}

}  // namespace pellora

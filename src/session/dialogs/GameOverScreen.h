#pragma once

#include "foundation/screens/ClosableScreen.h"

namespace pellora {

class Text;

/// The final score beside the best one. Both ways out, Retry and Home, set up a new game.
class GameOverScreen : public ClosableScreen {
public:
    GameOverScreen() : ClosableScreen(ScreenType::GameOverScreen) {}

    void Init(const std::any& data) override;
    /// There is no game to go back to.
    void OnBtnBack() override {}

private:
    void onCreate() override;
    void OnRetryBtn();
    void OnHomeBtn();
    static void startNewGame();

    Node* dialog = nullptr;
    Text* userScoreText = nullptr;
    Text* userBestScoreText = nullptr;
};

}  // namespace pellora

// The game screen.
#pragma once

#include "board/theme/SandPalette.h"
#include "engine/time/Sequence.h"
#include "engine/time/Tween.h"
#include "foundation/screens/ScreenData.h"
#include "session/SandGameManager.h"
#include "session/hud/GameScreenParts.h"

namespace pellora {

/// Drives the objects of the game screen for the session: it keeps the HUD current, answers the buttons,
/// refills the tray, owns the sand palette and plays the animations that cover the whole board.
/// Its parts are filled in by `buildGameScreen`.
class SandGameUIManager : public Component, public GameScreenParts {
public:
    /// The current theme's sand colours; the theme manager fills it.
    SandPalette blockColorData;

    // Set-up and the course of a game (SandGameUIManager.cpp).

    /// Once in a run: applies the theme and creates the board.
    void init();
    void SetupDevHud() const;
    /// Starts the demo, the first-line hint, the saved game or a new one.
    void StartGame();
    /// Deals a whole tray.
    void SetPiece() const;
    /// Takes the piece out of the tray, and refills that when it was the last.
    void SetPieceUsed(Piece2D& piece) const;
    /// Empties the board.
    void Reset();
    void UpdateGamePlayTheme();
    /// Saves the game and plays the demo again; the game comes back after it.
    void RestartTutorial();
    /// Ends the first-line hint, if it is on.
    void FinishTutorial() const;

    // The HUD (hud/HudReadouts.cpp).

    void UpdateHUD() const;
    /// `pos` is in screen pixels.
    void ShowScoreAndComboAnim(int points, int comboCount, Color color, float heightIncreaseRatio, Vec2 pos);
    /// The record of the short animation that counts `gems` onto the HUD's balance.
    DiamondsAnimScreenData gemAnimation(int gems, Action onPop) const;

    // The buttons (hud/HudButtons.cpp).

    void OnBtnPauseClick();
    void OnBtnShopClick();
    void OnBtnVideoAdClick();
    /// Neither power-up is sold while a lost board is being wiped or greyed out.
    void OnBtnMagicWondPowerupClick();
    void OnBtnBombPowerUpClick();
    void OnBtnBombPopupClose();
    void OnBtnLeaderboardClick();
    /// Takes the wand's price and does nothing for it; the screen has no such button.
    void OnBtnHammerPowerUpClick();
    /// Charges for the wand.
    void MagicWandPowerUpUsed();
    /// Closes the bomb menu and gives the input back; nothing while the menu is closed.
    void DeactivateBombPopup();
    /// Takes the gems for a power-up, if the player has them.
    bool payGems(int price) const;
    // For developers.
    void OnBtnDev();
    void OnBtnTestLevelUp();
    void TestDiamond();

    // The palette (hud/SandColors.cpp). A colour that it lacks comes out as transparent black.

    Color GetBaseColorFromEnum(SandColor color) const;
    Color GetVisualColor(SandColor color, float darkenFactor) const;
    /// `Clear` for a colour that is not in the palette.
    SandColor GetColorEnumFromColor(Color color) const;
    // Each of these draws a fresh shade.
    static float GetDarkenFactor();
    static Color GetPixelColor(Color color);
    Color GetVisualColor(SandColor color) const;
    Color GetColorFromEnum(SandColor color) const { return GetVisualColor(color); }
    static Color GetClosestGreyColor(SandColor color);

    // Animations over the board (hud/BoardAnimations.cpp). Completions may be empty.

    /// Washes the background with the colour of a clear.
    void AnimateBG(Color targetColor);
    void AnimateGameOverBarrier();
    /// The grains turn white and shrink away, from the bottom up. Their cells stay occupied.
    Sequence BoardFillWhiteAnimation(Action OnComplete) const;
    void ShowBoardFillWhiteAnimation(Action OnComplete);
    /// Greys out how the grains are drawn, from the bottom up.
    void ShowBoardFillGreyScaleAnim(Action OnComplete);
    void ShowConfetti() const;
    void HideConfetti() const;

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate() override;

    void playDemo(bool isReplay);
    void HandleOnTutorialCompleted();
    void CheckNPlayInteractiveTutorial() const;

    void UpdateVideoAdBtn() const;
    void AnimateImageFill(float from, float to) const;
    int drawPraiseIndex(int comboCount);

    void openShop();
    void ActivateBombPopup();
    void onVideoAdPop(bool isGiveReward);
    void giveVideoReward();
    /// For gems that the profile holds already.
    void showFlyingGems(int gems);

    Sequence BoardFillGreyScaleAnim(Action OnComplete) const;

    /// The theme's tint of the background, to which a wash returns.
    Color defaultBGColor = Color::white();
    /// The first half of that wash.
    Tween leanTweenDescr;
    Tween bombArming_;
    /// The greying of a lost board, which ends in the game-over screen.
    SequenceHandle greying_;
    Tween deductionTimer_;
    /// The word last praised with, at a combo that is a multiple of three.
    int prevPriaseStringIndex = 0;
};

/// Throws until the gameplay scene has been built.
inline SandGameUIManager& gameScreen() {
    return *SandGameManager::Instance->sandGameUIManager;
}

}  // namespace pellora

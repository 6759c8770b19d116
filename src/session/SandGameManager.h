// The controller of a running game.
#pragma once

#include <optional>
#include <vector>

#include "board/sand/RegionSearch.h"
#include "board/sand/SandRules.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Matrix.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/time/Sequence.h"
#include "foundation/records/SandColor.h"
#include "foundation/screens/ScreenType.h"
#include "session/dealing/ColorDealer.h"
#include "session/dealing/PatternWatch.h"

namespace pellora {

class Board2d;
class Piece2D;
class SandGameUIManager;

/// Chooses between the tutorial, the saved game and a new one, deals the tray, turns drags into placements
/// and points into the score. It reaches the board, the tray and the HUD through `sandGameUIManager`.
/// The first one made lasts as long as the app.
class SandGameManager : public Component {
public:
    static inline Handle<SandGameManager> Instance;

    Handle<SandGameUIManager> sandGameUIManager;
    bool isGameSetup = false;
    /// Off from when the screen slides in until its game is laid on the board; nothing is saved meanwhile.
    bool isGameLoaded = false;
    /// While the session waits to leave the board, which starts nothing new meanwhile.
    bool goingForTransition = false;
    /// From leaving for home until play is entered again. The game is as it was saved: sand may still run
    /// out, but nothing is picked up, cleared or lost.
    bool isAway = false;

    /// Pieces can be picked up, and the held one follows the pointer.
    bool isInputEnabled = true;
    Handle<Piece2D> activePiece;
    /// The next tap on the board aims the bomb.
    bool isBombActivated = false;
    /// The bomb's target: x is the row and y the column.
    Vec2i targetTile{0, 0};
    /// The main colour of the last piece placed in this run, counted from 0; -1 before the first.
    int lastPieceColorIndex = -1;

    Board2d& board() const;

    // Starting and leaving a game (SandGameManager.cpp).

    /// Creates the board; does nothing after the first time.
    void SetupGame();
    /// Enters play.
    void Init();
    void LoadOrNewGame();
    /// True runs the revive; false starts a new game, without saving it.
    void Reset(bool didRevived);
    /// Both wait for a running clear, a flying bomb or a revive, and save the game.
    void MoveToHome();
    void MoveForTutorial();
    /// Switches to the home panel at once, without saving.
    void showHome();
    /// Fades the home panel in over the game as it stands, without saving, and runs `onCovered` once the
    /// game is out of sight.
    void coverWithHome(Action onCovered);
    void SetTile(int row, int col, SandColor baseColor, float darkenFactor) const;
    void UpdateHUD() const;

    // The tray (SessionTray.cpp).

    /// Deals a random shape that no living tray piece shows.
    void SetPiece(Piece2D& piece, std::vector<SandColor> colors) const;
    /// An inactive piece is used up at once, which deals a new tray when it leaves none alive.
    /// Throws for an unknown slot or shape, and for colours that the shape cannot carry.
    void SetSepcificPiece(int index, int id, std::vector<SandColor> colors, bool isActive) const;
    /// Each entry becomes a square of `factor` entries a side.
    static IntMatrix ExpandMatrix(const IntMatrix& input, int factor);

    // Drag and drop (SessionDrag.cpp).

    void onPointerDown(Piece2D& piece);
    /// Places the held piece where it is, or sends it back.
    void onPointerUp(Piece2D& piece);
    void CancelActivePiece();
    void SetActivePiece(Piece2D& piece);
    void UpdateInputStatus(bool enabled) { isInputEnabled = enabled; }
    /// `position` is in world units; one outside the board gives the nearest cell.
    CellIndex FindBoardCellFromPosition(Vec2 position) const;

    // The score and what follows from it (SessionScore.cpp).

    /// `pos` is in screen pixels.
    void UpdateScore(int score, int counter, Color color, Vec2 pos, bool isPlacementScore);
    /// Shows the floating score without adding it.
    void ShowScoreIncrementAnim(int score, int comboCount, Color color, Vec2 pos) const;
    /// Pays what the level-up dialog has won.
    void ShowDiamondAnimationAndAd(int rewardValue);
    /// For developers.
    static void TestingScoreZero();

    // Ad breaks (SessionAdBreak.cpp).

    void CheckAndShowAdBreak();
    /// Opens the notice with the session's two callbacks, whatever the ad rules say.
    void pushAdBreakScreen(bool skipAnimation);
    /// For developers.
    void TestAdBreak();

    // The colours of a tray, and the watch for players who always build the same pile (SessionColors.cpp).

    /// One list for each tray slot: the main colour, then any further stripes.
    std::vector<std::vector<SandColor>> SelectPiecesColors();
    /// The palette colour of one of the colours in play.
    Color GetRandomColor() const;
    void checkForHackerUserPatternBased();
    void checkForHackerUser(PiecePlacementSide placePos);

    // Bombs (SessionBomb.cpp).

    void OnBombPUActivated();
    void OnDeactivateBombPU();
    /// Runs the bomb at `targetTile`. Input comes back at the blast.
    void DestoryTilesFromBomb();
    /// Where free bombs are switched on, drops one every few steps of a high combo.
    void CheckNApplyRandomBomb();
    void RandomBomb();
    void OnComboReset() { lastRandomBombCombo.reset(); }

    // Going on after the sand has reached the line (SessionRevive.cpp).

    /// Makes room by the strategy that `Globals::ReviveLogic` names. Input is off meanwhile.
    void Revive();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate() override;

    SandGameUIManager& ui() const;

    void resumeGame();
    void startNewGame();
    /// Back to the score, the difficulty and the empty board of a new game.
    void clearProgress();
    /// Ends the bombs and the revive that are under way, so that they cannot reach the next board.
    void endInterventions();
    /// Stops the input, and runs `leave` as soon as the game is loaded and no clear, flying bomb or revive is
    /// under way.
    void leaveBoard(Action leave);

    void Handle_ScreenPushed(ScreenType type);
    void drag();
    void aimBomb();
    void place(Piece2D& piece, int row, int col);
    void CancelInput(Piece2D& piece);
    Vec2 CalculteIncrementInPosition(Vec2 pointer) const { return pointer - lastMousePosition; }
    Vec2 CalculateSensitivePosition(Vec2 pointer) const;
    Vec2 CalculateFinlPosition(Vec2 pointer) const;

    void announceLevelUp(std::optional<SandColor> unlockedColor);
    void payLevelUpReward(int gems, Action onPop) const;
    static bool isReviewScreenShown();
    void UpdateHUDAndCheckReview();
    bool checkAndShowReviewScreen();

    void showIntersialInGamePlay();
    void showAdbreakRewardAnim();

    Sequence runBomb(CellIndex target);
    Sequence runRevive();
    void wipeBoard();
    void finishRevive();

    /// 0 drags a piece by the pointer's amplified moves; any other value, by its way from the pick.
    int inputType = 0;
    bool isInputDown = false;
    /// The last press was on no control and under no screen.
    bool pressReachedBoard_ = false;
    /// Screen pixels: where the held piece was picked, and how far it jumped from there.
    Vec2 touchStartingPosition{0, 0};
    Vec2 ConstantInputOffset{0, 500};
    /// World units: where the pointer was when the held piece last moved.
    Vec2 lastMousePosition{0, 0};

    /// From the confetti until the dialog has closed.
    bool isShowingLevelUpDialog = false;
    /// From the decision until the interstitial is asked for or the notice closes.
    bool doShowAdbreak = false;

    ColorDealer colorDealer_;
    PatternWatch patternWatch_;
    /// The combo count at which the running combo's last free bomb fell.
    std::optional<int> lastRandomBombCombo;
    std::vector<Handle<Node>> bombsInFlight_;
    bool isReviving_ = false;
    /// Owns the steps of the bombs and of a revive.
    Scope interventions_;
};

}  // namespace pellora

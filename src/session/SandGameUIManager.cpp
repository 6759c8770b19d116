/*
 * Carries the game screen through a game: it paints the theme, creates the board, picks the way
 * into play and refills the tray. Control passes back and forth with `SandGameManager`, which
 * calls `init` and `StartGame` here and is called back for loading, colours and shapes. A demo
 * ends through `OnTutorialCompleted`, which leads to the same choice between hint and saved game
 * that a returning player meets. Enabling the screen turns `isGameLoaded` off, and the way into
 * play that is taken turns it on again.
 */
#include "session/SandGameUIManager.h"

#include "board/prefill/PrefilledBoardImageDecoder.h"
#include "board/progress/GameStatsManager.h"
#include "board/theme/ThemeManager.h"
#include "engine/core/Strings.h"
#include "engine/time/Animator.h"
#include "foundation/core/EventBusManager.h"
#include "foundation/screens/ScreensManager.h"
#include "foundation/state/Globals.h"
#include "foundation/util/ExtensionMethods.h"
#include "session/SessionEvents.h"
#include "session/save/GameDataManager.h"
#include "session/tutorial/TutorialManager.h"

namespace pellora {

namespace {
constexpr Vec2 outOfView{0, -1000};
constexpr std::array videoEvents{EvtType::VideoAdLoaded, EvtType::VideoAdExpired};

SandGameManager& game() {
    return *SandGameManager::Instance;
}

/// `shares` holds the lower and the upper edge.
void spanBand(Node& node, Vec2 shares) {
    // The node takes the full width of its parent; shares of 0.1 and 0.2 put it between 10% and
    // 20% of the parent's height.
    node.span({0, shares.x}, {1, shares.y});
}

std::string secondsOf(TimeStatsType timer) {
    return grouped(roundToInt(GameStatsManager::Instance().GetTotalTime(timer)));
}
}  // namespace

void SandGameUIManager::onEnable() {
    devTools->setActive(Globals::DevUser());
    for (const EvtType type : videoEvents)
        EventBusManager::subscribe(type, this, [this] { UpdateVideoAdBtn(); });
    ThemeManager::OnGamePlayThemeChanged.add(this, &SandGameUIManager::UpdateGamePlayTheme);
    ScreensManager::OnScreenPushed.add(this, [this](ScreenType screen) {
        if (screen == ScreenType::ReviveScreen) DeactivateBombPopup();
    });

    game().isGameLoaded = false;
    UpdateVideoAdBtn();
    UpdateHUD();
}

void SandGameUIManager::onDisable() {
    // Has to mirror `onEnable`: a subscription left behind would go on calling into a disabled
    // screen.
    for (const EvtType type : videoEvents) EventBusManager::unSubscribe(type, this);
    ThemeManager::OnGamePlayThemeChanged.remove(this);
    ScreensManager::OnScreenPushed.remove(this);
}

void SandGameUIManager::onStart() {
    milestoneBarObjects->setActive(!globals().ZQMode);
    scoreSecondaryBg->setActive(globals().ZQMode);
}

void SandGameUIManager::onUpdate() {
    if (!devHud->activeInTree()) return;
    devHudText->setText(fmt::format("GamePlay Time: {}\nMilestone Time: {}\n",
                                    secondsOf(TimeStatsType::GamePlayTime),
                                    secondsOf(TimeStatsType::MilestoneTime)));
}

void SandGameUIManager::init() {
    // The theme is loaded first, because `UpdateGamePlayTheme` paints from the current one.
    ThemeManager::Instance().LoadGamePlayTheme();
    diamondDeductAnim->node().setActive(false);
    UpdateVideoAdBtn();
    UpdateGamePlayTheme();
    board->CreateBoard();
    spanBand(*topProgressBar, globals().milestoneprogressbarAnchorY);
    spanBand(*bottomArea, globals().powerupButtonsAnchorY);
    SetY(*slotsArea3d, globals().slotsPositionY);
}

void SandGameUIManager::UpdateGamePlayTheme() {
    const ThemeData& theme = ThemeManager::Instance().currentGamePlayTheme;
    backGroundImage->sprite = theme.backgroundData.sprite;
    backGroundImage->color = defaultBGColor = theme.backgroundData.color;
    boardBGImage->color = theme.boardData.color;
    for (const Handle<Graphic>& slot : slotBGImage) slot->color = theme.dockData.color;
    themeText->setText(std::string(nameOf(theme.themeType)));
    board->UpdateTilesColor();
}

void SandGameUIManager::SetupDevHud() const {
    logInfo("ZT: DevUser: {}", truthText(Globals::DevUser()));
    devHud->setActive(false);
}

void SandGameUIManager::StartGame() {
    ThemeManager::Instance().LoadGamePlayTheme();
    bg->setActive(true);

    if (GameDataManager::DoesOldFileExist()) {
        // Without this a player who comes with an old file would be shown the first-line hint at a
        // later start.
        setFirstLineCleared();
        game().LoadOrNewGame();
    } else if (TutorialManager::isVisualTutorialCompleted()) {
        CheckNPlayInteractiveTutorial();
    } else {
        // The demo has to be running before its pieces are set. With no old file and the demo
        // unseen, `LoadOrNewGame` takes its last branch, which does just that.
        playDemo(false);
        game().LoadOrNewGame();
    }
    UpdateHUD();
}

void SandGameUIManager::RestartTutorial() {
    // Saved before `Reset` empties the board, since this save is what brings the game back after
    // the demo.
    GameDataManager::Instance().FetchAllGameDataAndSave();
    // Sand that is still on its way would land in the demo.
    Reset();
    playDemo(true);
    // Called directly, because `LoadOrNewGame` would find the demo already seen and load a game
    // instead.
    TutorialManager::Instance().SetPieces();
}

void SandGameUIManager::playDemo(bool isReplay) {
    PlayTutorialAnim->node().setActive(false);
    TutorialManager& tutorial = TutorialManager::Instance();
    tutorial.StartTutorial(isReplay, isReplay);
    tutorial.OnTutorialCompleted.add(this, &SandGameUIManager::HandleOnTutorialCompleted);
}

void SandGameUIManager::HandleOnTutorialCompleted() {
    // Each demo adds this handler anew, so it is taken off here, or a replay would find it already
    // there.
    TutorialManager::Instance().OnTutorialCompleted.remove(this);
    CheckNPlayInteractiveTutorial();
    if (PrefilledBoardImageDecoder::isFirstMoveDone()) board->OrganizePixels();
}

void SandGameUIManager::CheckNPlayInteractiveTutorial() const {
    const bool needsHint = !isFirstLineCleared();
    PlayTutorialAnim->node().setActive(needsHint);
    bottomArea->setActive(!needsHint);
    if (!needsHint) return game().LoadOrNewGame();

    SetPiece();
    PlayTutorialAnim->play("DoubleArrow");
    // This way in bypasses `LoadOrNewGame`, which otherwise sets the flag; without it `leaveBoard`
    // would wait forever.
    game().isGameLoaded = true;
}

void SandGameUIManager::FinishTutorial() const {
    // A call during the demo does nothing, so the hint is still to come. After the first real line
    // the stored flag ends later calls here, and the two events are not reported again.
    if (TutorialManager::Instance().isVisualTutorialRunning || isFirstLineCleared()) return;

    setFirstLineCleared();
    PlayTutorialAnim->play("Finish");
    bottomArea->setActive(true);
    reportGameEvent("Tutorial_Complete");
    reportGameEvent("New_Start");
}

void SandGameUIManager::SetPiece() const {
    const std::vector<std::vector<SandColor>> colors = game().SelectPiecesColors();
    // The slots are filled one after another, so each new shape is checked against the tray as it
    // stands by then. `at` throws if there are fewer colour lists than slots.
    for (int slot = 0; slot < traySlotCount; ++slot) game().SetPiece(*pieces[slot], colors.at(slot));
    // Runs once for a whole tray, not once for each piece.
    game().CheckNApplyRandomBomb();
}

void SandGameUIManager::SetPieceUsed(Piece2D& piece) const {
    // Cleared before the tray is searched, or this piece would count as alive and the tray would
    // never be refilled. With one piece left of three, using it finds none alive and deals again.
    piece.isAlive = false;
    piece.node().setLocalPosition(outOfView);
    if (std::ranges::any_of(pieces, [](const Handle<Piece2D>& other) { return other->isAlive; })) return;

    if (TutorialManager::Instance().isVisualTutorialRunning) {
        TutorialManager::Instance().GeneratePieces();
    } else {
        SetPiece();
    }
}

void SandGameUIManager::Reset() {
    // A greying that ran on would open the game-over screen over the emptied board.
    greying_.stop();
    board->Reset();
    DangerRedFlash->setActive(false);
}

}  // namespace pellora

/*
 * Forwards calls made through three port interfaces to the session's objects, so that the callers
 * need not know those classes. Each link class holds no state and looks up the current
 * SandGameManager, game screen or data manager at the moment of the call. connectSessionPorts ties
 * each interface to its link. Queries that can come before the session exists check for it and
 * answer false or null; the plain forwards need it to be there.
 */
#include "session/SessionPorts.h"

#include "board/effects/CameraShake.h"
#include "board/ports/BoardSessionPort.h"
#include "foundation/ports/GameHandoverPort.h"
#include "services/ports/ServicesSessionPort.h"
#include "session/SandGameUIManager.h"
#include "session/save/GameDataManager.h"
#include "session/tutorial/TutorialManager.h"

namespace pellora {

namespace {
// Needs a live Instance. Callers that may run without one test it first.
SandGameManager& game() {
    return *SandGameManager::Instance;
}

class HandoverLink : public GameHandoverPort {
    // The test of Instance comes first, so the answer is false rather than a null dereference when
    // there is no session yet.
    bool isGameSetup() override { return SandGameManager::Instance && game().isGameSetup; }
    void SetupGame() override { game().SetupGame(); }
    /// The tray's pieces are made with the screen and need nothing more.
    void SetUpPieces() override {}
    void Init() override { game().Init(); }
    bool isVisualTutorialCompleted() override { return TutorialManager::isVisualTutorialCompleted(); }
    // The port passes a plain Node, and the board part is looked up on it here. The node must
    // carry a Board2d, as the result is used without a check.
    void ChangeCellsStatus(Node& board, bool on, Action onComplete) override {
        board.get<Board2d>()->ChangeCellsStatus(on, std::move(onComplete));
    }
};

class BoardLink : public BoardSessionPort {
    // The board is told of a transition also while the game is merely away, so both states hold it
    // back in the same way.
    bool goingForTransition() override { return game().goingForTransition || game().isAway; }
    void setInputEnabled(bool enabled) override { game().UpdateInputStatus(enabled); }
    void onPointerDown(Piece2D& piece) override { game().onPointerDown(piece); }
    void onPointerUp(Piece2D& piece) override { game().onPointerUp(piece); }
    void UpdateScore(int points, int combo, Color color, Vec2 position, bool isPlacementScore) override {
        game().UpdateScore(points, combo, color, position, isPlacementScore);
    }
    void ShowScoreIncrementAnim(int score, int comboCount, Color color, Vec2 position) override {
        game().ShowScoreIncrementAnim(score, comboCount, color, position);
    }
    void OnComboReset() override { game().OnComboReset(); }
    void CheckAndShowAdBreak() override { game().CheckAndShowAdBreak(); }
    void Reset(bool didRevived) override { game().Reset(didRevived); }
    void SetTile(int row, int col, SandColor baseColor, float darkenFactor) override {
        game().SetTile(row, col, baseColor, darkenFactor);
    }
    // Goes to the saved game, not to the running one, which Reset(didRevived) above handles.
    void resetSavedGame() override { GameDataManager::Instance().Reset(); }
    void MagicWandPowerUpUsed() override { gameScreen().MagicWandPowerUpUsed(); }

    bool isVisualTutorialRunning() override { return TutorialManager::Instance().isVisualTutorialRunning; }
    void FinishTutorial() override { gameScreen().FinishTutorial(); }

    Board2d* board() override { return partOf(&GameScreenParts::board); }
    CameraShake* cameraShake() override { return partOf(&GameScreenParts::cameraShake); }
    // Unlike its neighbours, this part is a Graphic and the caller wants its node, so null has to
    // be caught before node() is called.
    Node* GameOverBarrier() override {
        const Graphic* barrier = partOf(&GameScreenParts::GameOverBarrier);
        return barrier ? &barrier->node() : nullptr;
    }
    Node* DangerRedFlash() override { return partOf(&GameScreenParts::DangerRedFlash); }
    Node* slotArea() override { return partOf(&GameScreenParts::slotArea); }

    void AnimateBG(Color color) override { gameScreen().AnimateBG(color); }
    void AnimateGameOverBarrier() override { gameScreen().AnimateGameOverBarrier(); }
    void ShowBoardFillGreyScaleAnim(Action onComplete) override {
        gameScreen().ShowBoardFillGreyScaleAnim(std::move(onComplete));
    }
    // Needs a built game screen, and dockId must be an index into its pieceText.
    void setPieceText(int dockId, const std::string& text, Color color) override {
        Text& label = *gameScreen().pieceText.at(dockId);
        label.setText(text);
        label.color = color;
    }
    void setDifficultyText(const std::string& text) override {
        // Without a built screen or without this label, the text is dropped.
        if (Text* label = partOf(&GameScreenParts::dev_InputFieldText)) label->setText(text);
    }
    SandPalette& blockColorData() override { return gameScreen().blockColorData; }

    /// Null until the game screen has been built.
    template <class Part>
    static Part* partOf(Handle<Part> GameScreenParts::*part) {
        // Both tests are needed: the manager can exist before its sandGameUIManager is set. Even
        // on a built screen the handle itself may yield null, so callers of partOf still have to
        // check.
        const bool isBuilt = SandGameManager::Instance && game().sandGameUIManager;
        return isBuilt ? (gameScreen().*part).get() : nullptr;
    }
};

// Its data calls go to GameDataManager and do not touch the game, so they need no SandGameManager.
class ServicesLink : public ServicesSessionPort {
    void CheckAndMigrateOldData() override { GameDataManager::CheckAndMigrateOldData(); }
    void CheckOldGameDataScore() override { GameDataManager::CheckOldGameDataScore(); }
    void ResetSavedGame() override { GameDataManager::Instance().Reset(); }
    void UpdateOnlyScoreAndSave() override { GameDataManager::Instance().UpdateOnlyScoreAndSave(); }
    void CancelActivePiece() override {
        // With no session there is no held piece, so there is nothing to cancel.
        if (SandGameManager::Instance) game().CancelActivePiece();
    }
};
}  // namespace

void connectSessionPorts() {
    // The interface comes first and the class that answers for it second.
    connectPort<GameHandoverPort, HandoverLink>();
    connectPort<BoardSessionPort, BoardLink>();
    connectPort<ServicesSessionPort, ServicesLink>();
}

}  // namespace pellora

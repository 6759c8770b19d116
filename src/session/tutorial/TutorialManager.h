// The demo that a new player sees first.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Graphic.h"
#include "engine/time/Sequence.h"
#include "foundation/core/Singleton.h"
#include "session/tutorial/TutorialScript.h"

namespace pellora {

/// The parts of the game screen that the demo changes. Any of them may be left empty.
struct TutorialView {
    /// The picture behind the board; it shrinks a little as the camera draws back for the demo.
    Handle<Graphic> backgroundImage;
    /// These are hidden during the demo, and all shown at its end.
    Handle<Node> topPanel;
    std::vector<Handle<Node>> topPanelObjectsToHide;
    Handle<Node> bottomPanel;
    /// What the camera clears to in play.
    Color cameraBackgroundColor = Color::black();
    /// Below 1 where a narrow screen shrinks the board; the caption in it follows.
    float boardScale = 1;
};

/// Plays a script on the real board: a hand drops pieces so that colours join both walls and clear. It
/// repeats until the player presses Continue. Made by `buildTutorial`.
class TutorialManager : public Singleton<TutorialManager> {
public:
    BoardData boardData;
    std::vector<PiecesSequence> piecesSequence;
    std::vector<PiecePlacement> piecePlacements;
    /// The next entry of `piecesSequence` to deal.
    int currentPieceIndex = 0;

    TutorialView view;
    Handle<Node> tutorialTexts;
    Handle<Node> continueButton;
    Handle<Node> crossButton;

    /// Meanwhile nothing is scored or saved, and the tray is refilled by `GeneratePieces`.
    bool isVisualTutorialRunning = false;
    /// Raised when the view is back to play and the board is empty.
    Event<> OnTutorialCompleted;

    /// Both go straight to the preferences.
    static bool isVisualTutorialCompleted();
    static void setVisualTutorialCompleted(bool completed);

    /// Does nothing once the demo has been completed, unless `forceRun`. The caller deals the first tray.
    void StartTutorial(bool forceRun, bool skipAnimation);
    /// Deals the next three pieces of the script.
    void GeneratePieces();
    /// Deals its first three.
    void SetPieces();
    /// The demo ends once the piece under way has come to rest.
    void OnBtn_CompleteTutorial();

    // For working on the script (TutorialAuthoring.cpp).

    std::string boardDataJson;

    /// Reads `boardData` from `boardDataJson`.
    void PopulateBoardData();
    void PopulateBoardDataFromCurrentBoard();
    /// Lengthens each row's last run by the spare cells that stored rows carry.
    void Add5MoreInLastColorData();
    /// Logs each row that is shorter than the board's columns and the spare cells.
    void CheckIntialData() const;
    static Color GetColor(SandColor sand);
    /// In a random grain's shade.
    static Color GetPixelColor(Color color);

private:
    // The looks (TutorialView.cpp).

    void SetTutorialView();
    void showButtons(bool shown) const;
    void showPanels(bool shown) const;
    /// The demo stops in sight as it leaves; the tray and the points fade at once.
    void holdStill() const;
    /// What the demo hid or faded, shown as it is in play: from 0 to 1 as the view goes back.
    void bringBackPlay(float t) const;
    /// From 0, the demo's wider view with its backdrop and sky in the given colours (black unless given),
    /// to 1.
    void blendToPlayView(float t, Color cameraFrom = Color::black(),
                         Color backgroundFrom = Color::black()) const;

    // The script (TutorialManager.cpp).

    void SetInitialBoard() const;
    static void ClearBoard();
    void StartPieceMovements();
    Sequence RunPiecePlacementSequence();
    Sequence playMove(PiecePlacement move);
    void Handle_OnMergedCompleted() { waitingForLineComplete = false; }
    void LoopTutorial();
    void EndTutorial();
    void finish();

    bool isContinueClicked = false;
    bool skipFinalAnimation = false;
    bool waitingForLineComplete = false;
    /// Owns the timers and the moves of one showing.
    Scope showing_;
};

/// Builds the demo's captions and buttons, hidden, over the whole of `canvas`, and loads its script.
TutorialManager& buildTutorial(Node& canvas, TutorialView view);

}  // namespace pellora

// Stands in for the game session around a real board, and notes what it is asked.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "board/BoardLayout.h"
#include "board/piece/Piece2D.h"
#include "board/ports/BoardSessionPort.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/state/Globals.h"

namespace pellora {

// Answers come from public fields that a test sets beforehand, such as leaving and
// tutorialRunning. Requests end up in calls, in a list or field of their own, or on the real board
// in parts.
class FakeBoardSession : public BoardSessionPort {
public:
    struct Score {
        int points = 0;
        int combo = 0;
        Color color;
        Vec2 position;
    };

    explicit FakeBoardSession(Node& world) : parts(buildBoard(world)) {}

    // The board, shake and barrier pointers handed out below point into this member, so they last
    // only as long as the fake does.
    BoardParts parts;
    SandPalette palette;
    bool leaving = false;
    bool inputEnabled = true;
    bool tutorialRunning = false;
    Handle<Node> trayArea;

    /// The calls without a record of their own, as "name" or "name argument".
    std::vector<std::string> calls;
    /// Those added to the profile, and those only shown.
    std::vector<Score> scores;
    std::vector<Score> shownScores;
    // Holds the latest colour only, as the entry in calls carries just the dock and the text.
    Color pieceTextColor;
    std::string difficultyText;
    /// What the last grey-out is to run at its end.
    Action afterGreyOut;

    // Compares whole entries, so a call noted with an argument must be asked for with it:
    // "onPointerDown 2" is not counted under "onPointerDown".
    int count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    bool goingForTransition() override { return leaving; }
    void setInputEnabled(bool enabled) override { inputEnabled = enabled; }
    void onPointerDown(Piece2D& piece) override { note("onPointerDown", piece.dockId); }
    void onPointerUp(Piece2D& piece) override { note("onPointerUp", piece.dockId); }
    // Adds to the profile as well as noting the score: 10 points on a score of 50 make 60. Without
    // a profile the call is still recorded.
    void UpdateScore(int points, int combo, Color color, Vec2 position, bool /*isPlacement*/) override {
        scores.push_back({points, combo, color, position});
        if (const auto& profile = globals().userProfile) profile->setScore(profile->score() + points);
    }
    // Leaves the profile alone, so a test can tell points that were shown from points that were
    // added.
    void ShowScoreIncrementAnim(int score, int combo, Color color, Vec2 position) override {
        shownScores.push_back({score, combo, color, position});
    }
    void OnComboReset() override { calls.emplace_back("OnComboReset"); }
    void CheckAndShowAdBreak() override { calls.emplace_back("CheckAndShowAdBreak"); }
    // The flag is written as a word, giving "Reset true" or "Reset false".
    void Reset(bool didRevived) override { note("Reset", didRevived); }
    // Goes straight to the real board and leaves no entry in calls.
    void SetTile(int row, int col, SandColor baseColor, float darkenFactor) override {
        parts.board.SetTile(row, col, baseColor, darkenFactor);
    }
    void resetSavedGame() override { calls.emplace_back("resetSavedGame"); }
    void MagicWandPowerUpUsed() override { calls.emplace_back("MagicWandPowerUpUsed"); }

    bool isVisualTutorialRunning() override { return tutorialRunning; }
    // Only notes the call. tutorialRunning keeps its value until the test changes it.
    void FinishTutorial() override { calls.emplace_back("FinishTutorial"); }

    Board2d* board() override { return &parts.board; }
    CameraShake* cameraShake() override { return &parts.cameraShake; }
    Node* GameOverBarrier() override { return &parts.GameOverBarrier.node(); }
    Node* DangerRedFlash() override { return &parts.DangerRedFlash; }
    Node* slotArea() override { return trayArea.get(); }
    void AnimateBG(Color /*color*/) override { calls.emplace_back("AnimateBG"); }
    void AnimateGameOverBarrier() override { calls.emplace_back("AnimateGameOverBarrier"); }
    // The callback is kept and not run, so whatever should follow the grey-out waits until the
    // test invokes afterGreyOut. A second call replaces the first callback.
    void ShowBoardFillGreyScaleAnim(Action onComplete) override {
        calls.emplace_back("ShowBoardFillGreyScaleAnim");
        afterGreyOut = std::move(onComplete);
    }
    // Dock 1 with the text "x3" is noted as "setPieceText 1 x3".
    void setPieceText(int dockId, const std::string& text, Color color) override {
        note("setPieceText", fmt::format("{} {}", dockId, text));
        pieceTextColor = color;
    }
    void setDifficultyText(const std::string& text) override { difficultyText = text; }

    SandPalette& blockColorData() override { return palette; }

private:
    // Takes any argument that fmt can format, which lets dock ids, flags and ready-made text share
    // one entry format.
    template <class Argument>
    void note(const char* name, const Argument& argument) {
        calls.push_back(fmt::format("{} {}", name, argument));
    }
};

}  // namespace pellora

#pragma once

#include <vector>

#include "engine/gfx/Image.h"
#include "engine/time/Sequence.h"
#include "foundation/screens/ClosableScreen.h"
#include "foundation/widgets/AnimatorHelperScript.h"
#include "session/wand/DemoSand.h"
#include "session/wand/WandOnboardingData.h"

namespace pellora {

struct WandDemoScript {
    BoardData startingTiles;
    /// The marker starts on the first cell and casts on the last. Here x is the row and y the column.
    std::vector<GridPosition> targetPositions;
    RECORD_FIELDS(startingTiles, targetPositions)
};

/// Shows the magic wand before its first use: a marker tours a few colours, and the last one vanishes.
/// It repeats until the player presses OK or back.
class WandOnboardingScreen : public ClosableScreen {
public:
    WandOnboardingScreen() : ClosableScreen(ScreenType::WandOnboardingScreen) {}

    void Init(const std::any& data) override;
    void CleanUp() override;
    void OnBtnBack() override { OnBtnClicked_OK(); }
    void OnBtnClicked_OK();

    const DemoSand& sand() const { return sand_; }

    /// For trying out the cells of a script.
    GridPosition testingTile;
    void TestJump() const { JumpTargetToTile(testingTile); }

private:
    void onCreate() override;
    void onUpdate() override;
    /// In WandOnboardingLayout.cpp.
    void buildLayout();

    /// In the space of the marker's parent, which the sand fills.
    Vec2 GetTargetToTile(GridPosition cell) const;
    void JumpTargetToTile(GridPosition cell) const;
    void SetupGrid();
    void stopDemo();
    void TileAnimation(GridPosition cell, DemoSand::Effect effect);
    void CanclePreviouse() { sand_.endHighlight(); }
    void PlayFrames();
    void Handle_OnWandAnimationComplete();

    Sequence AnimateTargetPositions();
    Sequence WandAnimation();
    Sequence MoveTileDownIfBottomEmpty();
    Sequence OrganizeTiles();

    WandDemoScript script_;
    DemoSand sand_;
    GridPosition lastTarget;
    bool isPlaying_ = false;
    /// Owns everything that the demo has under way.
    Scope demo_;

    Node* target = nullptr;
    Graphic* targetColor = nullptr;
    Node* wandEffectParent = nullptr;
    AnimatorHelperScript* wandEffect = nullptr;
    Image* explosionEffectImage = nullptr;
};

}  // namespace pellora

// The magic wand.
#pragma once

#include "board/grid/SimpleTile.h"
#include "board/wand/WandLayout.h"
#include "engine/time/Sequence.h"
#include "engine/time/Tween.h"

namespace pellora {

/// Removes every grain of one colour, for a point each. Activating its node opens it: the player drags a
/// marker over the sand while the colour under it blinks, and then casts or leaves. It deactivates the node
/// when it is done, or when the game ends before the cast. Made by `buildWand`.
class HammerPowerUp : public Component {
public:
    /// The parts lie under its node.
    explicit HammerPowerUp(WandParts parts) : parts_(parts) {}

    /// Casts, if the marker is on a grain. The session charges the gems.
    void UseHammerButton();
    void CloseHammerScreenButton();

private:
    void onEnable() override;
    void onUpdate() override;

    void MoveTarget();
    void showTargetColor();
    void updateUseBtnStatus(bool onGrain);
    void hideControls();
    void close();

    void AnimationSelectedTiles(SandColor color);
    static Sequence BlinkWithDelay(SandColor color);
    void StopBlinkingTiles();

    void Handle_OnWandAnimationComplete();
    void RemoveColorFromTarget();
    void PlayFrames(Action callback);

    WandParts parts_;
    /// From the cast until it closes.
    bool isHammerUsed = false;
    SimpleTile* currentTargetTile = nullptr;
    /// The colour under the marker when it last moved, and the one under it at the cast.
    SandColor previousColor = SandColor::Clear;
    SandColor castColor_ = SandColor::Clear;
    Tween hammerMoveTween;
    TileList blinkTiles;
    SequenceHandle blinkCoroutine;
};

/// Builds the wand, closed, over the whole of `canvas`.
HammerPowerUp& buildWand(Node& canvas);

}  // namespace pellora

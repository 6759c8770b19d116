#pragma once

#include "engine/time/Animator.h"
#include "engine/time/Sequence.h"
#include "session/effects/FrameTween.h"

namespace pellora {

/// The word "COMBO" and its count in large digits. Positions are screen points.
class ComboAnimController : public Component {
public:
    /// Frames of the game for each frame of `StartAnimation`.
    float frameMultiplyer = 1;

    /// Shows nothing for a count below 1.
    void ShowComboAnimationNew(Vec2 position, int comboValue);
    /// For developers: a higher count each time, at the world's origin.
    void TestingShowCombo();
    /// Plays the label's frames while the count bounces, and then resets. `OnComplete` may be empty.
    void StartAnimation(Action OnComplete);
    void Reset();

private:
    void onCreate() override;
    void onStart() override;
    Sequence playLabel(Action OnComplete);
    Sequence bounceValue();
    Sequence dismissValue();
    Wait scaleValue(float to, float frames);
    float frameUnits(float count) const { return framesToSeconds(frameMultiplyer * count); }

    Node* comboParent = nullptr;
    /// The digits' parent.
    Node* comboValueImage = nullptr;
    Image* comboLblImage = nullptr;
    Animator* animator = nullptr;
    Frames comboValueSprites;
    Frames comboLabelSprites;
    int testCounter = 2;
    /// Owns what `StartAnimation` has under way.
    Scope run_;
};

}  // namespace pellora

#pragma once

#include "engine/gfx/Text.h"
#include "engine/time/Animator.h"
#include "foundation/core/Singleton.h"
#include "session/effects/FrameTween.h"

namespace pellora {

/// A bar with a beating heart for as long as a combo lasts. Its node covers a canvas, and is active only
/// from an activation until the next reset.
class ComboBarAnimController : public Singleton<ComboBarAnimController> {
public:
    /// Frames of the game for one beat of the heart; every other duration is a multiple.
    int frames = 30;
    bool IsComboActive = false;
    /// The picture that the filling last came to rest on.
    int currIndex = 0;

    /// Fits the bolts around a widget.
    void SetBoardElectricSparkSize(const Node& board) const;

    /// Shows the heart alone; the first also flashes the sides of the screen.
    void ActivateComboBar();
    void ActivateComboBarAfterBG();
    void DeactivateComboBar() { ResetComboBar(); }
    void ResetComboBar();

    void ShowHeartAnim();
    void ShowHeartBeatAnim();
    /// Only with `Globals::sideGlow` on.
    void PlaySideGlowAnim() const;
    void PlayInitialAnimations();
    /// The bar ends up full, whatever `endIndex` is.
    void PlayBarIndexAnimation(int startIndex, int endIndex);
    void ShowEffectAnim() const;
    void ShowElectricAnim();
    void ShowBoardElectricAnim();
    void ShowBubbleAnim();

private:
    /// An image with the pictures that it plays.
    struct Layer {
        Image* image = nullptr;
        Frames sprites;

        Tween play(float seconds) const { return tweenFrames(*image, sprites, seconds); }
        void show(int index) const { image->sprite = sprites.at(index); }
    };

    /// In ComboBarLayout.cpp.
    void onCreate() override;
    void onDisable() override { DeactivateComboBar(); }
    float beats(float count) const { return framesToSeconds(static_cast<float>(frames) * count); }
    void showFull();

    Layer fillbar;
    Layer effect;
    Layer bubble;
    Layer electricSpark;
    Layer boardElectricSpark;
    Layer heart;
    Frames heartBeatSprites;
    Node* glowInBar = nullptr;
    Text* comboTxt = nullptr;
    Animator* GlowAnimation = nullptr;
};

}  // namespace pellora

#pragma once

#include "engine/gfx/Shape.h"
#include "engine/gfx/Text.h"
#include "session/effects/FrameTween.h"

namespace pellora {

/// Glowing outlines for the score and for a combo, with a bar for the combo's three steps. They fill its
/// node.
class ScoreGlowAnim : public Component {
public:
    /// The one made last.
    static inline Handle<ScoreGlowAnim> Instance;

    /// Seconds for half a pulse of the combo's outline, and for a step of its bar.
    float animTime = 0.75f;

    void PlayGlowAnim();
    void StopScoreGlowAnim();
    void PlayComboGlowAnim();
    void StopComboGlowAnim();
    /// Fills the bar to `Index` thirds. Does nothing unless the combo's glow plays.
    void UpdateComboSprite(int Index);
    void UpdateComboText(int combo) const;

private:
    void onCreate() override;
    void loopScoreGlow();

    Shape* comboFillImg = nullptr;
    Image* scoreOutline = nullptr;
    Image* comboOutline = nullptr;
    Text* combotxt = nullptr;
    Frames baseOutlineSpr;
    /// One for each step, each bolder than the last.
    Frames comboOutlineSpr;
    bool IsGlowAnimPlaying = false;
    bool IsComboGlowAnimPlaying = false;
};

}  // namespace pellora

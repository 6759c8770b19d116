#pragma once

#include <array>

#include "engine/gfx/Particles.h"
#include "engine/gfx/Text.h"
#include "engine/time/Animator.h"

namespace pellora {

/// The points that float up from a placement or a clear, with the combo count and now and then a word of
/// praise. Each score gets its own, made by `buildScoreAnim`; it destroys itself.
class ScoreAnim : public Component {
public:
    /// In the order of their sounds.
    static constexpr std::array<const char*, 10> praiseStrings = {
        "wow",     "great",  "excellent", "amazing",   "good",
        "awesome", "superb", "fantastic", "wonderful", "well done"};
    /// Combos that are a multiple of this are praised.
    static constexpr int praiseEvery = 3;

    /// `pos` is in screen pixels, and `randomIndex` picks from `praiseStrings`.
    void Init(int score, int comboCount, Color color, float heightIncreaseRatio, Vec2 pos, int randomIndex);
    /// Stops the rise where it is and fades out quickly, for a pop-up that something else is about to cross.
    void fadeAway();
    /// Moves it down so that no line rises above `top`, a screen y, on its way.
    void keepBelow(float top);

private:
    void onCreate() override;
    void fly(float seconds);
    void keepOnScreen();

    Node* flight_ = nullptr;
    Text* scoreIncrementText = nullptr;
    Text* comboCounterText = nullptr;
    Text* praiseText = nullptr;
    Particles* sparks_ = nullptr;
    Animator* animator_ = nullptr;
};

/// `parent` lies on a canvas. Call `Init` next.
ScoreAnim& buildScoreAnim(Node& parent);
/// Each pop-up made under `parent` that is still shown.
void fadeScoreAnims(const Node& parent);
/// Takes every pop-up made under `parent` off the screen at once.
void removeScoreAnims(const Node& parent);

}  // namespace pellora

#pragma once

#include "engine/gfx/Particles.h"
#include "engine/gfx/Text.h"

namespace pellora {

/// A word of praise for clearing two lines or more at once. Positions are screen points.
class GoodJobAnim : public Component {
public:
    static constexpr int nextWord = -1;

    /// A random word, the grander the more lines; from three lines on it sparkles.
    void Play(Vec2 position, int noOfLines);
    /// One of five fixed words, or with `nextWord` each in turn.
    void PlayAnim(Vec2 position, int noOfLines, int specificTextIndex);

private:
    void onCreate() override;
    void onStart() override;
    void show(Text& text, std::string words, Vec2 position, float holdSeconds, float fadeSeconds);

    Particles* particles = nullptr;
    /// For three lines or more, and for two.
    Text* goodjobText = nullptr;
    Text* goodjobText2 = nullptr;
    int animSoundIndex = 0;
};

}  // namespace pellora

#pragma once

#include "board/grid/CellState.h"
#include "session/tutorial/TutorialScript.h"

namespace pellora {

/// The sand of the wand's demo: a small board of its own, which never touches the live one.
class DemoSand {
public:
    static constexpr int rows = 30;
    static constexpr int cols = 80;

    enum class Effect { None, Highlight, Removal };

    struct MockTileData {
        CellState cellState = CellState::Empty;
        /// No piece ever falls here.
        static constexpr bool holdsFallingGrain = false;
        SandColor sandColor = SandColor::Clear;
        Color color = Color::clear();
        Effect effect = Effect::None;
        /// Seconds into the effect; below zero while it is still to start.
        float effectAge = 0;

        Color shownColor() const { return shrinking() ? Color::white() : color; }
        float shownScale() const;
        bool shrinking() const { return effect != Effect::None && effectAge >= 0; }
    };

    /// Row 0 is the bottom.
    const Matrix<MockTileData>& tiles() const { return tiles_; }
    /// `Clear` outside the sand.
    SandColor colorAt(int row, int col) const;

    /// Replaces all sand, in fresh shades.
    void paint(const BoardData& picture);
    /// Every grain of that colour turns white and shrinks, in a wave from the left. A highlight repeats;
    /// a removal leaves the cells empty.
    void startEffect(SandColor color, Effect effect);
    /// The highlighted grains come back in fresh shades.
    void endHighlight();
    void advance(float seconds);

    /// Moves each grain at most one step. Returns how many cells the pass went over from its first move on,
    /// so 0 when the sand is at rest.
    int settleOnce();

private:
    Matrix<MockTileData> tiles_{rows, cols};
};

}  // namespace pellora

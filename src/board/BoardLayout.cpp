#include "board/BoardLayout.h"

#include <algorithm>
#include <utility>

#include "engine/core/Math.h"
#include "engine/gfx/CellGrid.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/QuadBatch.h"
#include "engine/gfx/Shape.h"
#include "engine/time/Animator.h"

namespace pellora {

namespace {
// Lengths are world units.
constexpr Vec2 mainAreaSize{4.45f, 5.4f};
constexpr float frameWidth = 0.045f;
/// From the grid to the outer edge of the frame.
constexpr float frameOutset = 0.05f;
constexpr float frameRadius = 0.13f;
constexpr Color frameColor = Color::hex(0x5B4BD0);

constexpr int dashCount = 27;
constexpr Vec2 dashSize{0.095f, 0.02f};
constexpr float dashPitch = 0.163f;
constexpr float barrierAlpha = 0.6f;

constexpr Color dangerColor = Color::hex(0xFF3B4E);
constexpr float dangerGlowAlpha = 0.45f;
constexpr float dangerGlowHeight = 2;
constexpr float dangerFaintAlpha = 0.2f;
constexpr float dangerHalfPeriod = 0.55f;

/// How far a swept grain's sand is lightened toward white, and how much of its shrink is left when it is
/// gone: a clear empties its cells before the shrink ends, and the band must have faded out by then.
constexpr float sweptGlowWhiteness = 0.3f;
constexpr float sweptGoneAt = 0.6f;

constexpr float shakeSeconds = 0.3f;
constexpr float shakeDistance = 0.08f;

/// Draws all the tiles of a board in one batch, over the well.
class TilesView : public CellGrid {
public:
    TilesView(Board2d& board, Shape& well) : board_(board), well_(well) {}

    void draw(Painter& painter) override {
        const TileGrid& cells = board_->cells;
        if (cells.empty()) return;
        if (board_->stillSand) return drawStill(painter, *board_->stillSand);
        still_ = false;
        if (columns() != cells.cols() || rows() != cells.rows()) resize(cells.cols(), cells.rows());
        clear(wellShownThrough(painter));
        fill();
        CellGrid::draw(painter);
    }

private:
    void fill() {
        for (const SimpleTile& tile : board_->cells) {
            if (!tile.image.active || !tile.active()) continue;
            if (tile.isDestoryLerping()) {
                drawSwept(tile);
            } else {
                set(tile.col, tile.row, tile.shownColor(), tile.image.scale);
            }
        }
    }

    /// The sand as it stood at the first still frame, laid afresh over a clear ground, for the well under it
    /// may change while it fades.
    void drawStill(Painter& painter, float opacity) {
        if (!std::exchange(still_, true)) {
            if (columns() != board_->cells.cols() || rows() != board_->cells.rows()) {
                resize(board_->cells.cols(), board_->cells.rows());
            }
            clear(Color::clear());
            fill();
        }
        const Color shown = color;
        color = color.withAlpha(color.a * opacity);
        CellGrid::draw(painter);
        color = shown;
    }

    /// A swept grain keeps its whole cell and fades from white through its own lightened sand, so that a
    /// cleared region reads as one bright band; shrinking squares would leave seams of the well between them.
    void drawSwept(const SimpleTile& tile) {
        const float left = std::clamp((tile.image.scale - sweptGoneAt) / (1 - sweptGoneAt), 0.f, 1.f);
        if (left <= 0) return;
        const Color sand = mix(tile.paletteColor().withAlpha(1), Color::white(), sweptGlowWhiteness);
        set(tile.col, tile.row, mix(sand, Color::white(), left * left).withAlpha(left * (2 - left)));
    }

    /// The well's colour where nothing fades or tints the two, so that the grid can be opaque; else clear.
    /// The well is larger than the grid, its rounded corners included.
    Color wellShownThrough(const Painter& painter) const {
        if (!well_ || !well_->live() || painter.alpha() != 1 || color != Color::white())
            return Color::clear();
        const Shape& well = *well_;
        const Color shown = well.fillTop * well.color;
        if (well.fillBottom != well.fillTop || well.fillAmount != 1 || shown.a != 1) return Color::clear();
        // Above the board's main area the two share their nodes, and so the painter's alpha.
        const Node* const shared = node().parent();
        for (const Node* up = &well.node(); up && up != shared; up = up->parent()) {
            if (up->alpha != 1) return Color::clear();
        }
        return shown;
    }

    Handle<Board2d> board_;
    Handle<Shape> well_;
    /// The grid holds the still picture.
    bool still_ = false;
};

Node& aroundGrid(Node& parent, std::string name) {
    return parent.addChild(std::move(name)).stretch(Insets::all(-frameOutset));
}

void addFrame(Node& node, Color color) {
    auto& frame = node.add<Shape>(color.withAlpha(0), frameRadius);
    frame.borderWidth = frameWidth;
    frame.borderColor = color;
}

Node& buildDangerFlash(Node& tiles) {
    Node& flash = aroundGrid(tiles, "DangerRedFlash").setActive(false);
    Node& top = flash.addChild("glow").anchor(Anchor::Top).stretchX().sized(0, dangerGlowHeight);
    top.add<Shape>(dangerColor.withAlpha(0), frameRadius).fillTop = dangerColor.withAlpha(dangerGlowAlpha);
    addFrame(flash.addChild("frame").stretch(), dangerColor);

    auto& animator = flash.add<Animator>();
    const auto fade = [&flash](float t) { flash.alpha = mix(dangerFaintAlpha, 1.0f, t); };
    animator.define("Pulse")
        .track(0, dangerHalfPeriod, Ease::InOutSine, fade)
        .then(dangerHalfPeriod, dangerHalfPeriod, Ease::InOutSine, [fade](float t) { fade(1 - t); })
        .looping();
    animator.play("Pulse");
    return flash;
}

Graphic& buildBarrier(Node& parent) {
    Node& line = parent.addChild("GameOverBarrier");
    line.alpha = barrierAlpha;
    auto& dashes = line.add<QuadBatch>();
    for (int dash = 0; dash < dashCount; ++dash) {
        const float x = (static_cast<float>(dash) - (dashCount - 1) / 2.0f) * dashPitch;
        dashes.quads.push_back({Rect::centred({x, 0}, dashSize)});
    }
    return dashes;
}

CameraShake& addCameraShake(Node& node) {
    auto& shake = node.add<CameraShake>();
    shake.shakeDuration = shakeSeconds;
    shake.shakeAmount = shakeDistance;
    return shake;
}
}  // namespace

BoardParts buildBoard(Node& world) {
    Node& root = world.addChild("board");
    Node& mainArea = root.addChild("mainArea").sized(mainAreaSize.x, mainAreaSize.y);
    Node& background = mainArea.addChild("background").stretch();
    Node& tiles = mainArea.addChild("tiles");

    auto& board = root.add<Board2d>(mainArea, background, tiles);
    auto& well = aroundGrid(background, "well").add<Shape>(Color::white(), frameRadius);
    tiles.add<TilesView>(board, well);
    addFrame(aroundGrid(tiles, "frame"), frameColor);
    return {board, well, buildBarrier(root), buildDangerFlash(tiles), addCameraShake(root)};
}

}  // namespace pellora

/*
 * Builds the wand demo's dialog and keeps pointers to the nodes that the running demo later moves,
 * colours and hides. The sand is shown by a grid view that only reads the screen's DemoSand, so
 * whatever changes the sand needs no call into the view.
 */
#include "board/wand/WandLayout.h"
#include "engine/gfx/CellGrid.h"
#include "engine/kit/Kit.h"
#include "foundation/dialogs/DialogSize.h"
#include "session/wand/WandOnboardingScreen.h"

namespace pellora {

namespace {
constexpr float cellSize = 8.5f;
constexpr float wellHeight = 470;
constexpr float wellRadius = 24;
constexpr float wellPadding = 14;

class DemoSandView : public CellGrid {
public:
    /// `sand` belongs to a component further up.
    explicit DemoSandView(const DemoSand& sand) : CellGrid(DemoSand::cols, DemoSand::rows), sand_(sand) {}

    void draw(Painter& painter) override {
        clear();
        for (int row = 0; row < rows(); ++row) {
            for (int col = 0; col < columns(); ++col) {
                // The matrix takes the row first, `set` the column.
                const auto& tile = sand_.tiles()(row, col);
                set(col, row, tile.shownColor(), tile.shownScale());
            }
        }
        CellGrid::draw(painter);
    }

private:
    const DemoSand& sand_;
};
}  // namespace

void WandOnboardingScreen::buildLayout() {
    auto& box = kit::dialog(node(), "MAGIC WAND");
    Node& well = kit::well(box, "well", wellRadius).node().sized(kit::metrics::dialogInnerWidth, wellHeight);
    // The wand and its burst stay in the picture, clear of the words under it.
    well.masks = true;
    Node& board = well.addChild("boardParent").anchor(Anchor::Bottom).at(0, wellPadding);
    // 80 by 30 cells of 8.5 make 680 by 255. Marker positions are worked out from this size.
    board.sized(DemoSand::cols * cellSize, DemoSand::rows * cellSize).add<DemoSandView>(sand_);

    targetColor = &buildWandMarker(board);
    target = targetColor->node().parent();
    // Beside the marker and not under it, because the marker is hidden while the wand is cast.
    wandEffectParent = &board.addChild("wandEffectParent");
    wandEffect = &buildWandAnimation(*wandEffectParent);
    explosionEffectImage = &buildWandBurst(*wandEffectParent);

    kit::paragraph(box, "Drag the target onto a color, and every grain of it vanishes!");
    kit::button(box, "ok", kit::Tone::Go).label("OK").onClick(this, &WandOnboardingScreen::OnBtnClicked_OK);
    setDialogSize(box);
}

}  // namespace pellora

/*
 * Lets the user pick the set of shapes in DifficultyConfigs, either one by one with toggles or by
 * a ready-made set. The toggles are a view of that set: showLiveSelection copies it into them, and
 * ApplyShapes copies them back on leaving. A set button writes to the configuration at once and
 * then refreshes the toggles. onCreate makes one toggle for each block definition, and the other
 * methods walk that same list.
 */
#include "devtools/screens/DevShapesScreen.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/shapes/DifficultyConfigs.h"
#include "devtools/DevWidgets.h"
#include "engine/core/Contains.h"
#include "engine/core/Strings.h"
#include "engine/gfx/CellGrid.h"

namespace pellora {

namespace {
using Shapes = std::vector<BlockShape>;
using Preset = DevShapesScreen::BlockSelectionListTy;

/// In the order of `BlockSelectionListTy`.
constexpr const char* presetLabels[] = {
    "All", "Standard", "Brenna", "Standard + Brenna", "Quillon", "Standard + rotations"};
constexpr float previewCell = 20;
/// From the row's right edge to the middle of the picture.
constexpr float previewInset = 260;

// The first list is taken by value, so the configured set it came from is not changed. A shape in
// both lists appears twice in the result.
Shapes joined(Shapes first, const Shapes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Shapes allShapesBut(const Shapes& unwanted) {
    Shapes shapes = allBlockShapes();
    std::erase_if(shapes, [&unwanted](BlockShape shape) { return contains(unwanted, shape); });
    return shapes;
}

Shapes shapesOf(Preset preset) {
    const DifficultyConfigs& sets = DifficultyConfigs::instance();
    switch (preset) {
        case Preset::OriginalShapes: return sets.pelloraBlockOrignalShape;
        case Preset::BrennaShapes: return sets.pelloraNewAdded;
        case Preset::OrignalPlusBrenna: return joined(sets.pelloraBlockOrignalShape, sets.pelloraNewAdded);
        case Preset::QuillonShapes: return allShapesBut(sets.quillonExceptList);
        case Preset::DefaultPlusRotation:
            return joined(sets.pelloraBlockOrignalShape, sets.pelloraBlockDefaultRotation);
        // Leaves the switch for the final return, which also covers a value outside the enum.
        case Preset::AllShapes: break;
    }
    return allBlockShapes();
}

void addPreview(Node& row, const IntMatrix& shape) {
    // Columns give the width and rows the height: a shape of 2 rows and 3 columns is 60 by 40.
    const Vec2 size = previewCell * Vec2(shape.cols(), shape.rows());
    Node& node = row.addChild("preview").anchor(Anchor::Right).pivot(Anchor::Centre).at(-previewInset, 0);
    auto& cells = node.sized(size.x, size.y).add<CellGrid>(shape.cols(), shape.rows());
    for (int y = 0; y < shape.rows(); ++y) {
        for (int x = 0; x < shape.cols(); ++x) {
            // The rows are flipped on the way: in a shape of three rows, matrix row 0 goes to grid
            // row 2 and row 2 to grid row 0.
            if (shape(y, x) != 0) cells.set(x, shape.rows() - 1 - y, kit::colors::gold, 0.9f);
        }
    }
}
}  // namespace

void DevShapesScreen::onCreate() {
    Node& list = devkit::list(devkit::page(*this, "SHAPES").body());
    Node& presets = devkit::section(list, "Sets");
    // The index doubles as the enum value, so a new label needs an enumerator at the same place.
    for (int index = 0; index < std::ssize(presetLabels); ++index) {
        devkit::button(devkit::buttonGrid(presets, 2), fmt::format("shape-set-{}", index),
                       presetLabels[index])
            .onClick(this, [this, index] { OnBtnPieceSelectButtonClicked(static_cast<Preset>(index)); });
    }

    // A card for each, since one around them all would be too large a texture.
    for (const BlockDef& block : BlocksListData::blockDefs()) {
        Toggle& toggle = devkit::toggleRow(devkit::rowCard(list), fmt::format("shape-{}", block.name),
                                           std::string(block.name));
        // The preview goes on the toggle's own row, hence the parent.
        addPreview(*toggle.node().parent(), block.shape);
        generatedShapes.push_back({static_cast<BlockShape>(block.shapeID), &toggle});
    }
}

void DevShapesScreen::Init(const std::any& /*data*/) {
    // Must come before the loop, so that the log tells the refreshed states.
    showLiveSelection();
    for (const DevShapeItem& item : generatedShapes) {
        logInfo("DevShapeItem Init: {} isOn: {}", nameOf(item.ShapeType), truthText(item.toggle->isOn()));
    }
}

void DevShapesScreen::showLiveSelection() {
    const Shapes& live = DifficultyConfigs::instance().pelloraBlockShape;
    // Shapes missing from the live set are switched off too, so edits not yet applied are
    // overwritten.
    for (const DevShapeItem& item : generatedShapes) item.toggle->setOn(contains(live, item.ShapeType));
}

void DevShapesScreen::OnBtnBack() {
    ApplyShapes();
    popSelf();
}

void DevShapesScreen::ApplyShapes() {
    Shapes chosen;
    std::vector<std::string_view> names;
    for (const DevShapeItem& item : generatedShapes) {
        if (!item.toggle->isOn()) continue;
        chosen.push_back(item.ShapeType);
        names.push_back(nameOf(item.ShapeType));
    }
    // Only the write is skipped here; OnBtnBack still closes the page.
    if (chosen.empty()) return devkit::refuse("No shape was chosen, so the selection stays as it was");
    // The list is moved from, which is why the names for the log were gathered separately.
    DifficultyConfigs::instance().pelloraBlockShape = std::move(chosen);
    logInfo("Selected shapes: {}", fmt::join(names, ", "));
}

void DevShapesScreen::OnBtnPieceSelectButtonClicked(BlockSelectionListTy preset) {
    // Takes effect without waiting for the page to close. ApplyShapes later writes the set again
    // from the toggles, once for each shape and in list order.
    DifficultyConfigs::instance().pelloraBlockShape = shapesOf(preset);
    showLiveSelection();
}

}  // namespace pellora

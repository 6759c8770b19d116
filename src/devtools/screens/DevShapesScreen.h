#pragma once

#include <vector>

#include "board/shapes/BlocksListData.h"
#include "foundation/screens/ClosableScreen.h"

namespace pellora {

class Toggle;

/// Chooses the shapes that pieces are dealt from, until the app ends.
class DevShapesScreen : public ClosableScreen {
public:
    enum class BlockSelectionListTy {
        AllShapes,
        OriginalShapes,
        BrennaShapes,
        OrignalPlusBrenna,
        QuillonShapes,
        DefaultPlusRotation,
    };

    DevShapesScreen() : ClosableScreen(ScreenType::DevShapesScreen) {}

    void Init(const std::any& data) override;
    void OnBtnBack() override;

private:
    struct DevShapeItem {
        BlockShape ShapeType;
        Toggle* toggle;
    };

    void onCreate() override;
    void showLiveSelection();
    /// With no shape switched on, the selection stays as it was.
    void ApplyShapes();
    void OnBtnPieceSelectButtonClicked(BlockSelectionListTy preset);

    std::vector<DevShapeItem> generatedShapes;
};

}  // namespace pellora

#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Camera.h"

namespace pellora {

/// Logs an error at its first frame if the pointer cannot hit its canvas.
class ClickNameDisplay : public Component {
public:
    Handle<Canvas> canvas;

private:
    void onStart() override {
        if (!canvas) return logError("ZT: Canvas is not assigned.");
        if (!canvas->node().blocksPointer) logError("ZT: GraphicRaycaster not found on Canvas.");
    }
};

}  // namespace pellora

#pragma once

#include "engine/scene/Graphic.h"
#include "engine/time/Animator.h"
#include "foundation/records/SandColor.h"

namespace pellora {

/// Washes the background on its node with a sand colour, which then ebbs away. It gives the node's animator
/// the eight states for that, "RedShift" to "PurpleShift".
class MainBGColorShift : public Component {
public:
    explicit MainBGColorShift(Graphic& background) : background_(background) {}

    /// `None` and `Clear` only stop the wash under way.
    void ColorShiftAnim(SandColor sandColor);

private:
    void onCreate() override;

    Handle<Graphic> background_;
    Animator* animator = nullptr;
};

}  // namespace pellora

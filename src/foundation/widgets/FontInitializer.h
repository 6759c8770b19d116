#pragma once

#include "engine/scene/Component.h"

namespace pellora {

/// Whenever it is enabled, gives the active font set to the texts under its node, inactive ones too. Icons,
/// the logo and the fallback faces are left alone. Without a `FontManager` it does nothing.
class FontInitializer : public Component {
private:
    void onEnable() override { applyFonts(); }
    /// For the texts that a layout adds after this component.
    void onStart() override { applyFonts(); }

    void applyFonts() const;
};

}  // namespace pellora

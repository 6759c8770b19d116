// Buttons that know their label.
#pragma once

#include "engine/gfx/Text.h"
#include "engine/ui/Button.h"

namespace pellora {

class ExButton : public Button {
public:
    Handle<pellora::Text> Text;
};

/// Its label and icon fade while it cannot be pressed.
class ExButton2 : public Button {
public:
    Handle<Graphic> Text;
    Handle<Graphic> Icon;

private:
    void onCreate() override {
        onInteractableChanged.add(this, [this](bool interactable) {
            for (const Handle<Graphic>& part : {Text, Icon}) {
                if (part) part->color.a = interactable ? 1 : 0.5f;
            }
        });
    }
};

}  // namespace pellora

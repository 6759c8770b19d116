#pragma once

#include "engine/ui/Control.h"

namespace pellora {

/// Clicks when a press that began on it ends on it.
class Button : public Control {
public:
    Event<> onClick;
    /// True while a press lies on it; sliding off lets it up.
    Event<bool> onPressedChanged;

    bool pressed() const { return pressed_; }

protected:
    /// Runs just before `onClick`.
    virtual void handleClick() {}

private:
    void handleDown(const PointerEvent& event) override;
    void handleDrag(const PointerEvent& event) override;
    void handleUp(const PointerEvent& event) override;
    void setPressed(bool pressed);

    bool pressed_ = false;
};

}  // namespace pellora

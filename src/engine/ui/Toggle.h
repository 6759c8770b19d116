#pragma once

#include "engine/ui/Button.h"

namespace pellora {

/// A button that each click switches on or off.
class Toggle : public Button {
public:
    Event<bool> onValueChanged;
    /// For its look: raised for every change, also one made without notifying.
    Event<bool> onShownChanged;

    bool isOn() const { return on_; }
    void setOn(bool on);
    void setOnWithoutNotify(bool on);

private:
    void handleClick() override { setOn(!on_); }

    bool on_ = false;
};

}  // namespace pellora

#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/screens/IScreen.h"
#include "foundation/screens/ScreenType.h"

namespace pellora {

/// The usual base of a screen: its opener's callback runs once, just before the screen pops itself, and the
/// back key clicks and closes. A subclass that overrides `CleanUp` calls this one too.
class ClosableScreen : public Component, public IScreen {
public:
    explicit ClosableScreen(ScreenType type) : type_(type) {}

    void CleanUp() override { OnPop.clear(); }
    void OnBtnBack() override;

protected:
    /// Makes `callback`, which may be empty, the only listener of `OnPop`.
    void setOnPop(Action callback);
    /// Pops after raising `OnPop`.
    void close();
    /// Runs `answer`, then pops, unless the answer has pushed this screen again for its next message.
    void popAfter(const Action& answer) const;
    /// Pops without telling the opener.
    void popSelf() const;

    Event<> OnPop;

private:
    ScreenType type_;
};

/// The sound and haptic of a button.
void playClick();

}  // namespace pellora

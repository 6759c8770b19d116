#pragma once

#include <functional>
#include <string>

#include "engine/time/Animator.h"

namespace pellora {

/// Starts an animation and passes its events on to whoever started it. A timeline reports with
/// `.event(time, [&helper] { helper.OnFunctionCall(index); })`.
class AnimatorHelperScript : public Component {
public:
    using Callback = std::function<void(int)>;

    /// Without an animator it takes its own node's, and adds one if there is none.
    explicit AnimatorHelperScript(Handle<Animator> animator = {}) : animator(std::move(animator)) {}

    Handle<Animator> animator;

    /// The callback is kept until another replaces it, so these two leave the previous one in place.
    void PlayState(const std::string& state);
    void SetTrigger(const std::string& triggerName);

    void PlayState(const std::string& state, Lifetime owner, Callback OnFunction);
    void SetTrigger(const std::string& triggerName, Lifetime owner, Callback OnFunction);

    void OnFunctionCall(int index) const;

private:
    void onCreate() override;

    Callback OnFunctionCalled;
};

}  // namespace pellora

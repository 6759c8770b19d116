/*
 * Plays animator states by name and hands the index of each reported event to the one callback it
 * holds. A trigger is treated as the name of a state, so all four starting methods end in the same
 * play call.
 */
#include "foundation/widgets/AnimatorHelperScript.h"

#include "engine/scene/Node.h"

namespace pellora {

void AnimatorHelperScript::onCreate() {
    if (!animator) animator = node().get<Animator>();
    if (!animator) animator = node().add<Animator>();
}

void AnimatorHelperScript::PlayState(const std::string& state) {
    animator->play(state);
}

void AnimatorHelperScript::SetTrigger(const std::string& triggerName) {
    PlayState(triggerName);
}

void AnimatorHelperScript::PlayState(const std::string& state, Lifetime owner, Callback OnFunction) {
    // Set before the animation starts, so that an event at its very beginning already reaches the
    // new callback. An empty one leaves the previous in place.
    if (OnFunction) OnFunctionCalled = ownedBy(std::move(owner), std::move(OnFunction));
    PlayState(state);
}

void AnimatorHelperScript::SetTrigger(const std::string& triggerName, Lifetime owner, Callback OnFunction) {
    PlayState(triggerName, std::move(owner), std::move(OnFunction));
}

void AnimatorHelperScript::OnFunctionCall(int index) const {
    // A copy, because the callback may start the next animation and so replace itself.
    if (const Callback callback = OnFunctionCalled) callback(index);
}

}  // namespace pellora

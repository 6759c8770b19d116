/*
 * Asks the network layer whether the internet works and passes the answer to the callers gathered
 * for it. The static entry creates a persistent component on first use, queues the caller and
 * starts the coroutine unless a check is running. The coroutine polls each frame until a reply or
 * the time limit.
 */
#include "foundation/lifecycle/CheckInternet.h"

#include <optional>

#include "engine/scene/Scenes.h"
#include "foundation/state/Globals.h"
#include "platform/net/Http.h"

namespace pellora {

void CheckInternet::CheckInternetConnection(Lifetime owner, Callback OnComplete) {
    if (!instance) instance = scenes().createPersistent("CheckInternet").add<CheckInternet>();
    CheckInternet& probe = *instance;
    const bool joins = std::exchange(probe.isRunning, true);
    if (!joins) probe.SaveActions = std::make_shared<Event<bool>>();
    probe.SaveActions->add(std::move(owner), std::move(OnComplete));
    if (!joins) probe.RunCheck();
}

void CheckInternet::RunCheck() {
    startSequence(this, RunCheckInternetConnection());
}

Sequence CheckInternet::RunCheckInternetConnection() {
    const Scope request;
    std::optional<bool> answer;
    platform::HttpCall call = platform::http().probe(request, [&answer](bool working) { answer = working; });
    float timer = 0;
    for (; !answer && timer < timeout; timer += globals().frameTime) co_await nextFrame();
    call.cancel();

    // A reply that lands in the very frame that brings the timer to 3 still counts as a timeout.
    const bool timedOut = timer >= timeout;
    const bool working = !timedOut && answer == true;
    if (timedOut) {
        logInfo("Internet connection timed out.");
    } else {
        logInfo("Internet is {}working.", working ? "" : "not ");
    }

    // Cleared first, so that a caller who asks again from its answer gets a probe of its own.
    isRunning = false;
    // Held locally because a callback that asks again replaces `SaveActions` while this event is
    // still being raised.
    const auto waiting = SaveActions;
    waiting->raise(working);
}

}  // namespace pellora

#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"

namespace pellora {

/// Finds out whether the internet works, with one request and a time limit.
class CheckInternet : public Component {
public:
    using Callback = std::function<void(bool working)>;

    /// Made at the first probe.
    static inline Handle<CheckInternet> instance;

    /// Callers that ask while a probe is under way share its answer.
    static void CheckInternetConnection(Lifetime owner, Callback OnComplete);
    /// Starts a probe whether or not one is under way; it answers whoever is waiting when it ends.
    void RunCheck();

private:
    /// Seconds, counted in frames.
    static constexpr float timeout = 3;

    Sequence RunCheckInternetConnection();

    bool isRunning = false;
    std::shared_ptr<Event<bool>> SaveActions = std::make_shared<Event<bool>>();
};

}  // namespace pellora

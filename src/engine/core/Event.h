// A list of owned listeners.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Owner.h"

namespace pellora {

/// Calls its listeners in the order in which they were added. It may be changed or destroyed while it is
/// raised: a listener removed meanwhile is not called, and one added meanwhile waits for the next time.
/// Listeners go with their owners, so a static event carries nothing from one run of the app to the next.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { clear(); }

    /// An empty callback is ignored.
    void add(Lifetime owner, Callback callback) {
        if (!callback) return;
        std::erase_if(listeners_, [](const auto& listener) { return !listener->owner.alive(); });
        listeners_.push_back(std::make_shared<Listener>(Listener{std::move(owner), std::move(callback)}));
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void add(T* owner, Method method) {
        add(Lifetime(owner), [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes every listener that `owner` added.
    void remove(const Lifetime& owner) {
        for (const auto& listener : listeners_) {
            if (listener->owner == owner) listener->owner = {};
        }
    }

    void clear() {
        for (const auto& listener : listeners_) listener->owner = {};
        listeners_.clear();
    }

    void raise(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& listener : snapshot) {
            if (listener->owner.alive()) guarded([&] { listener->callback(args...); });
        }
    }

private:
    struct Listener {
        Lifetime owner;
        Callback callback;
    };
    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace pellora

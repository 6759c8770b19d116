// Ownership of work that runs later, and checked handles to objects that may go away.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>

namespace pellora {

using Action = std::function<void()>;

/// Something that tweens, delayed calls, sequences, subscriptions and service callbacks can belong to.
/// They all end when it is destroyed, so none of them can reach a dead object.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { endLifetime(); }

protected:
    void endLifetime() { *alive_ = false; }
    void beginLifetime() { alive_ = std::make_shared<bool>(true); }

private:
    friend class Lifetime;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// An owner to keep as a member, for work that must end sooner than its holder (a screen's timers, say).
class Scope : public Owner {
public:
    /// Ends everything started under this scope so far. The scope can be used again at once.
    void cancelAll() {
        endLifetime();
        beginLifetime();
    }
};

/// Tells whether an owner is still there. Pass `this`, or any owner, wherever one is asked for.
/// It may be copied on any thread, but asked only on the main thread.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Owner& owner) : alive_(owner.alive_) {}
    Lifetime(const Owner* owner) : alive_(owner ? owner->alive_ : nullptr) {}

    bool alive() const { return alive_ && *alive_; }
    bool operator==(const Lifetime&) const = default;

private:
    std::shared_ptr<const bool> alive_;
};

[[noreturn]] void throwEmptyHandle();

/// A pointer to an owner that turns null when the owner is destroyed. Following a null handle throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object), lifetime_(object) {}
    Handle(T& object) : Handle(&object) {}

    T* get() const { return lifetime_.alive() ? object_ : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!lifetime_.alive()) throwEmptyHandle();
        return *object_;
    }
    explicit operator bool() const { return lifetime_.alive(); }
    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* object_ = nullptr;
    Lifetime lifetime_;
};

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto ownedBy(Lifetime owner, Callback callback) {
    return [owner = std::move(owner), callback = std::move(callback)]<class... Args>(Args&&... args) {
        if (owner.alive()) callback(std::forward<Args>(args)...);
    };
}

}  // namespace pellora

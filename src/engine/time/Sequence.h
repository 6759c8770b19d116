// Work that spans frames, written as a coroutine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Owner.h"

namespace pellora {

/// What a sequence waits for; made by the functions below it.
struct Wait {
    enum class Kind { Frame, EndOfFrame, GameTime, RealTime, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;

    explicit Wait(Kind kind, double seconds = 0) : kind(kind), seconds(seconds) {}
    explicit Wait(std::function<bool()> condition) : kind(Kind::Condition), condition(std::move(condition)) {}

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const {}
};

[[nodiscard]] Wait nextFrame();
/// After all updates of this frame.
[[nodiscard]] Wait endOfFrame();
/// Timed waits last at least one frame and carry no remainder into the next wait.
[[nodiscard]] Wait gameSeconds(float seconds);
[[nodiscard]] Wait realSeconds(float seconds);
/// Asked now, then once a frame. Capture only `this` and references in a lambda written inside a
/// `co_await`: GCC 12 destroys other captures there twice.
[[nodiscard]] Wait until(std::function<bool()> condition);

/// The result of a coroutine that waits with `co_await`. It does nothing until it is given to
/// `startSequence` or awaited by another sequence, which then goes on in the frame in which it ends.
/// Take parameters by value: a reference may be gone after the first wait.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        std::exception_ptr failure;

        Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    ~Sequence() {
        if (coroutine_) coroutine_.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    /// Passes an exception of the awaited sequence on to the one that waited.
    void await_resume() const;

private:
    friend struct SequenceRun;
    explicit Sequence(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

struct SequenceRun;

/// Refers to a started sequence without keeping it alive. An empty handle counts as ended.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceRun> run) : run_(std::move(run)) {}

    bool running() const;
    /// A sequence that stops itself goes on to its next wait and ends there.
    void stop() const;

private:
    std::weak_ptr<SequenceRun> run_;
};

/// Runs `sequence` at once up to its first wait. It ends with `owner`, but goes on while that is inactive.
SequenceHandle startSequence(Lifetime owner, Sequence sequence);
void stopSequences(const Lifetime& owner);

namespace detail {
void resumeSequences();
void resumeEndOfFrameSequences();
void dropSequences();
}  // namespace detail

}  // namespace pellora

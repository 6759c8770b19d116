/*
 * Runs coroutines across frames. `startSequence` runs one up to its first wait, and the two resume
 * passes carry on those whose wait is over. An awaited `Wait` or `Sequence` finds its run through
 * `Runner::current` and records itself there; the loop in `SequenceRun::resume` acts on it. The
 * clock must advance between passes, or waits other than end-of-frame ones stay pending.
 */
#include "engine/time/Sequence.h"

#include <vector>

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/time/Clocks.h"

namespace pellora {

/// A started sequence with the sequences it is waiting in, innermost last.
struct SequenceRun {
    SequenceRun(Lifetime owner, Sequence sequence)
        : owner(std::move(owner)), root(std::move(sequence)), stack{root.coroutine_} {}

    bool running() const { return !stack.empty() && owner.alive(); }
    bool due() const;
    void resume();

    // Emptying this is how a run is stopped; the next pass then removes it.
    Lifetime owner;
    // Must stay above `stack`, whose first entry is taken from it during construction.
    Sequence root;
    std::vector<Sequence::Coroutine> stack;
    Wait wait{Wait::Kind::Frame};
    bool waiting = false;
    std::int64_t waitFrame = 0;
    double waitEnd = 0;
};

namespace {
struct Runner {
    std::vector<std::shared_ptr<SequenceRun>> runs;
    SequenceRun* current = nullptr;
};

Runner& runner() {
    return appLocal<Runner>();
}

void resumeDue(bool atEndOfFrame) {
    auto& runs = runner().runs;
    // Resumed code may start sequences, which appends to the list. They have already run to their
    // first wait, so the fixed count leaves them for a later pass, and indexing survives a
    // reallocation.
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        SequenceRun& run = *runs[i];
        if (!run.running() || (run.wait.kind == Wait::Kind::EndOfFrame) != atEndOfFrame) continue;
        // A wait's condition may throw from `due`; that ends this run and lets the others go on.
        try {
            if (run.due()) run.resume();
        } catch (...) {
            reportCaughtException();
            run.owner = {};
        }
    }
    // The ended ones are destroyed outside the list: their locals may start or stop others.
    std::vector<std::shared_ptr<SequenceRun>> ended;
    for (auto& run : runs) {
        if (!run->running()) ended.push_back(std::move(run));
    }
    std::erase(runs, nullptr);
}
}  // namespace

bool SequenceRun::due() const {
    if (wait.kind == Wait::Kind::EndOfFrame) return true;
    // A wait lasts at least until the next frame, even one of 0 seconds or with a condition that
    // already holds.
    if (clocks().frame() == waitFrame) return false;
    switch (wait.kind) {
        // 0.016667 s is slightly more than one frame; without the tolerance it would take two.
        case Wait::Kind::GameTime: return clocks().gameTime() + waitTolerance >= waitEnd;
        case Wait::Kind::RealTime: return clocks().realTime() + waitTolerance >= waitEnd;
        case Wait::Kind::Condition: return wait.condition();
        default: return true;
    }
}

void SequenceRun::resume() {
    // A sequence may start another, which resumes inside this call, so the outer run is put back
    // afterwards.
    SequenceRun* const outer = std::exchange(runner().current, this);
    waiting = false;
    // A resumed coroutine comes back because it waits, has pushed a child or is done. In the last
    // two cases the loop goes on at once with the new top of the stack, so entering and leaving a
    // child costs no frame.
    while (!waiting && running()) {
        const Sequence::Coroutine innermost = stack.back();
        innermost.resume();
        if (innermost.done()) stack.pop_back();
    }
    runner().current = outer;
    // A failure in a child is rethrown in the sequence awaiting it; the root has none, so its
    // failure surfaces here.
    if (stack.empty()) guarded([this] { root.await_resume(); });
}

void Wait::await_suspend(std::coroutine_handle<>) {
    SequenceRun& run = *runner().current;
    run.waiting = true;
    run.waitFrame = clocks().frame();
    // The end is fixed when the wait begins, on the clock that `due` will compare it with.
    run.waitEnd = seconds + (kind == Kind::RealTime ? clocks().realTime() : clocks().gameTime());
    run.wait = std::move(*this);
}

void Sequence::await_suspend(std::coroutine_handle<>) const {
    // The child is not resumed here but by the loop in `SequenceRun::resume`, once this suspension
    // has returned to it.
    runner().current->stack.push_back(coroutine_);
}

void Sequence::await_resume() const {
    if (coroutine_.promise().failure) std::rethrow_exception(coroutine_.promise().failure);
}

Wait nextFrame() {
    return Wait(Wait::Kind::Frame);
}

Wait endOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait gameSeconds(float seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}

Wait realSeconds(float seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}

Wait until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

bool SequenceHandle::running() const {
    const auto run = run_.lock();
    return run && run->running();
}

void SequenceHandle::stop() const {
    if (const auto run = run_.lock()) run->owner = {};
}

SequenceHandle startSequence(Lifetime owner, Sequence sequence) {
    const auto run = std::make_shared<SequenceRun>(std::move(owner), std::move(sequence));
    runner().runs.push_back(run);
    // Runs inside the call, so a sequence that never waits has ended before the handle is
    // returned.
    run->resume();
    return SequenceHandle(run);
}

void stopSequences(const Lifetime& owner) {
    // Runs are marked but not removed, so this may be called from a sequence while a pass walks
    // the list.
    for (const auto& run : runner().runs) {
        if (run->owner == owner) run->owner = {};
    }
}

void detail::resumeSequences() {
    resumeDue(false);
}

void detail::resumeEndOfFrameSequences() {
    resumeDue(true);
}

void detail::dropSequences() {
    // The list is emptied before the runs are destroyed, so code run by their locals finds it
    // empty.
    const auto runs = std::exchange(runner().runs, {});
}

}  // namespace pellora

/*
 * Runs coroutine sequences frame by frame and checks when they go on, stop or fail. A sequence
 * belongs to a Scope or a node and runs up to its first wait as soon as it is started. After that
 * it moves on only while frames run, so the tests count frames and compare them with what the
 * sequence noted.
 */
#include <stdexcept>
#include <vector>

#include "engine/scene/Scenes.h"
#include "engine/time/Sequence.h"
#include "support/EngineTest.h"

namespace pellora {
namespace {

using SequenceTest = EngineTest;
using Frames = std::vector<std::int64_t>;

// The wait is passed as a function, so that game time and real time go through the same loop. The
// frames are written through a pointer, and the vector has to live as long as the sequence runs.
Sequence noteFrames(Frames* frames, Wait (*wait)(float), float seconds) {
    for (;;) {
        frames->push_back(clocks().frame());
        co_await wait(seconds);
    }
}

// The action is a by-value parameter and so is kept in the coroutine itself. A temporary lambda
// may be passed without dangling.
Sequence everyFrame(Action action) {
    for (;;) {
        action();
        co_await nextFrame();
    }
}

TEST_F(SequenceTest, TimedWaitsLastWholeFramesAndCarryNoRemainder) {
    // A frame is 1/60 s. Waits are rounded up, so 0.02 s, or 1.2 frames, takes 2, and a wait of 0
    // still takes one. 0.016667 is a hair over one frame and must not become two.
    const std::pair<float, int> cases[] = {{0, 1},         {0.01f, 1}, {1 / 60.0f, 1},
                                           {0.016667f, 1}, {0.02f, 2}, {0.5f, 30}};
    for (const auto wait : {gameSeconds, realSeconds}) {
        for (const auto& [seconds, length] : cases) {
            Scope scope;
            Frames frames;
            const std::int64_t start = clocks().frame();
            startSequence(scope, noteFrames(&frames, wait, seconds));
            runFrames(2 * length);
            // Twice 0.02 s is 2.4 frames and would end at frame 3 if the remainder were carried
            // over. Each wait starts afresh, so it ends at 4.
            EXPECT_EQ(frames, (Frames{start, start + length, start + 2 * length})) << seconds;
        }
    }
}

TEST_F(SequenceTest, OnlyRealWaitsGoOnWhileTimeIsStopped) {
    Scope scope;
    Frames game, real;
    clocks().timeScale = 0;
    startSequence(scope, noteFrames(&game, gameSeconds, 0.1f));
    startSequence(scope, noteFrames(&real, realSeconds, 0.1f));
    runFrames(6);
    // Six frames are 0.1 s. Both sequences noted their first frame at the start, and only the real
    // one comes round again.
    EXPECT_EQ(game.size(), 1u);
    EXPECT_EQ(real.size(), 2u);
}

TEST_F(SequenceTest, MayStopItselfOrDestroyItsOwner) {
    int stopped = 0, destroyed = 0;
    Scope scope;
    startSequence(scope, everyFrame([&] {
                      if (++stopped == 2) stopSequences(scope);
                  }));
    Node& node = scenes().create("owner");
    const SequenceHandle handle = startSequence(node, everyFrame([&] {
                                                    if (++destroyed == 3) node.destroy();
                                                }));
    runFrames(10);
    // The first call comes at the start and the second a frame later. Stopping from inside lets
    // that step finish, and no third one follows.
    EXPECT_EQ(stopped, 2);
    EXPECT_EQ(destroyed, 3);
    EXPECT_FALSE(handle.running());
}

Sequence failLater() {
    // Waits first, so that the exception comes out of a resumed sequence and not out of
    // startSequence.
    co_await nextFrame();
    throw std::runtime_error("expected by the test");
}

Sequence waitFor(const bool* flag) {
    co_await until([flag] { return *flag; });
}

Sequence nest(const bool* flag, std::string* trace) {
    co_await waitFor(flag);
    *trace += "flag ";
    co_await endOfFrame();
    *trace += "end ";
    co_await failLater();
    *trace += "unreachable";
}

TEST_F(SequenceTest, GoesOnInTheFrameItsInnerSequenceEndsAndFailsWithIt) {
    Scope scope;
    bool flag = false;
    std::string trace;
    const SequenceHandle handle = startSequence(scope, nest(&flag, &trace));
    runFrames(3);
    EXPECT_EQ(trace, "");
    flag = true;
    runFrames(1);
    // Both words arrive in one frame: the outer sequence goes on as soon as the inner one ends,
    // and the end of that same frame is still to come.
    EXPECT_EQ(trace, "flag end ");
    runFrames(2);
    EXPECT_EQ(trace, "flag end ");
    EXPECT_FALSE(handle.running());
    // The exception passes through the inner and the outer sequence but is counted once.
    expectedExceptions = 1;
}

}  // namespace
}  // namespace pellora

/*
 * Drives tweens, easing curves and the animator by stepping engine time by hand and then reading
 * the node they act on. The tests built on TweenTest share one node and a `complete` action that
 * counts in `completions`, so a missed or doubled completion shows up as a wrong number.
 * Completion callbacks are tied to a Scope, and cancelling that scope silences them.
 */
#include "engine/scene/Scenes.h"
#include "engine/time/Animator.h"
#include "engine/time/Tween.h"
#include "support/EngineTest.h"

namespace pellora {
namespace {

class TweenTest : public EngineTest {
protected:
    Node& node = scenes().create("node");
    Scope scope;
    int completions = 0;
    Action complete = [this] { ++completions; };
};

TEST_F(TweenTest, ReadsItsStartAtItsFirstUpdateAndTheLaterTweenWins) {
    tween::moveLocalX(node, 10, 1).delay(0.5f).onComplete(scope, complete);
    // The move happens after the tween is made but inside its delay, so the tween starts from 4.
    // Half its duration has run after one second: 4 + (10 - 4) / 2 = 7. A start read at the call
    // would give 5.
    node.setLocalPosition({4, 0});
    runSeconds(1);
    EXPECT_NEAR(node.localPosition().x, 7, 1e-3);

    // The first tween still has half a second to go, so both write x until the same moment. The
    // later one decides the value, yet the first still completes and is counted.
    tween::moveLocalX(node, -1, 0.5f);
    runSeconds(0.5);
    EXPECT_EQ(node.localPosition().x, -1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CompletesAtZeroDurationButNotInsideTheCall) {
    tween::scale(node, 3, 0).onComplete(scope, complete);
    EXPECT_EQ(completions, 0);
    runFrames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(node.scale, Vec2(3));
}

TEST_F(TweenTest, NeverCompletesOnceCancelledOrOrphaned) {
    Scope listener;
    Node& doomed = scenes().create("doomed");
    delayedCall(scope, 0.1f, complete).cancel();
    tween::rotate(node, 90, 0.1f).onComplete(scope, complete);
    tween::cancel(node);
    tween::alpha(doomed, 0, 0.1f).onComplete(scope, complete);
    doomed.destroy();
    tween::scale(node, 2, 0.1f).onComplete(listener, complete);
    // Cancelling the listener's scope drops only the callback. The tween belongs to the node and
    // still brings the scale to 2.
    listener.cancelAll();
    runSeconds(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(node.rotation, 0);
    EXPECT_EQ(node.scale, Vec2(2));
}

TEST_F(TweenTest, PingPongComesBackAndRepeatStartsOver) {
    tween::moveLocalX(node, 8, 1).pingPong(1).onComplete(scope, complete);
    tween::rotateBy(node, 360, 1).repeat(Tween::forever);
    runSeconds(1.25);
    // A quarter of the way back from 8 gives 6, while the repeated turn has begun again and stands
    // at a quarter of 360. The ping-pong completes once, after the return and not at the turn.
    EXPECT_NEAR(node.localPosition().x, 6, 1e-3);
    EXPECT_NEAR(node.rotation, 90, 1e-2);
    runSeconds(0.75);
    EXPECT_EQ(node.localPosition().x, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, FollowsChainedSegmentsAtEvenSpeed) {
    // Two groups of four points make straight stretches of length 3 and 1. Halfway through the
    // time the node is halfway along the total of 4, at (2, 0); giving each group half the time
    // would put it at (3, 0).
    tween::moveAlong(node, {{0, 0}, {0, 0}, {0, 0}, {3, 0}, {3, 0}, {3, 1}, {3, 1}, {3, 1}}, 1);
    runSeconds(0.5);
    EXPECT_NEAR(length(node.worldPosition() - Vec2(2, 0)), 0, 1e-3);
    runSeconds(0.5);
    EXPECT_EQ(node.worldPosition(), Vec2(3, 1));
}

TEST(EaseTest, EveryCurveRunsFromEndToEndWithoutJumps) {
    for (int curve = Ease::Linear; curve <= Ease::Punch; ++curve) {
        const Ease ease(static_cast<Ease::Curve>(curve), 0.1f, 0.5f);
        for (int step = 1; step <= 1000; ++step) {
            ASSERT_NEAR(ease(step / 1000.0f), ease((step - 1) / 1000.0f), 0.02) << curve << " at " << step;
        }
    }
}

TEST_F(TweenTest, AnAnimationFiresItsEventsOnceAndMayBeReplacedByOne) {
    auto& animator = node.add<Animator>();
    std::string trace;
    animator.define("in")
        .track(0, 0.5f, Ease::Linear, [this](float t) { node.alpha = t; })
        .event(0, [&] { trace += "begin "; })
        .event(0.5f, [&] { animator.play("out"); });
    // "out" is started from the last event of "in", so "in" never reports its finish. The trace
    // ends with "gone " from this event and then the state name handed to onFinished.
    animator.define("out").event(0.1f, [&] { trace += "gone "; });
    animator.onFinished.add(scope, [&](const std::string& state) { trace += state; });

    animator.play("in");
    // No frame has run yet: play() itself applies the start of the track.
    EXPECT_EQ(node.alpha, 0);
    runSeconds(2);
    EXPECT_EQ(node.alpha, 1);
    EXPECT_EQ(trace, "begin gone out");
}

}  // namespace
}  // namespace pellora

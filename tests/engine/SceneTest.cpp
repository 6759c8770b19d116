/*
 * Checks the node tree on a running engine: the order of component hooks, scenes that load and
 * unload, positions in the world, collider lookup, draw order and events. Tests change the tree,
 * run frames and then read a trace, a handle or a position. Frames matter because destruction,
 * loading and unloading finish later than the call that asks for them.
 */
#include <stdexcept>

#include "engine/core/Event.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace pellora {
namespace {

using SceneTest = EngineTest;

// Appends a word to the trace for each hook, so that one string shows both which hooks ran and in
// which order. It keeps a reference, so the string must outlive the component.
struct Tracer : Component {
    explicit Tracer(std::string& trace) : trace(trace) {}
    void onCreate() override { trace += "create "; }
    void onEnable() override { trace += "enable "; }
    void onStart() override { trace += "start "; }
    void onUpdate() override { trace += "update "; }
    void onLateUpdate() override { trace += "late "; }
    void onDisable() override { trace += "disable "; }
    void onDestroy() override { trace += "destroy "; }
    void onPause(bool paused) override { trace += paused ? "pause " : "resume "; }
    void onQuit() override { trace += "quit "; }
    std::string& trace;
};

TEST_F(SceneTest, HooksFollowTheActiveFlagAndDestructionWaitsForTheEndOfTheFrame) {
    std::string trace;
    Node& parent = scenes().create("parent").setActive(false);
    const Handle<Tracer> tracer = parent.addChild("child").add<Tracer>(trace);
    runFrames(1);
    // onCreate runs even under an inactive parent, while the other hooks wait. The exchange
    // empties the trace, so the next check sees only what came after this one.
    EXPECT_EQ(std::exchange(trace, ""), "create ");

    parent.setActive(true);
    runFrames(1);
    engine().setPaused(true);
    engine().setPaused(false);
    engine().quit();
    engine().quit();
    // The second quit() adds nothing: onQuit is called once.
    EXPECT_EQ(std::exchange(trace, ""), "enable start update late pause resume quit ");

    parent.destroy();
    // The node lives on until the frame ends, so it still gets one update and late update. Of the
    // two frames run below, the second adds nothing.
    EXPECT_TRUE(tracer);
    runFrames(2);
    EXPECT_EQ(trace, "update late disable destroy ");
    EXPECT_FALSE(tracer);
    EXPECT_THROW(tracer->node(), std::logic_error);
}

TEST_F(SceneTest, KeptNodesOutliveTheirScene) {
    Handle<Node> kept, dropped;
    scenes().define("first", [&](Node& root) {
        dropped = root.addChild("dropped");
        kept = root.addChild("kept");
        scenes().keep(*kept);
    });
    scenes().define("second", [](Node&) {});
    scenes().loadNow("first");
    const auto load = scenes().load("second");
    // load() only starts the work, and the first scene stays the active one even after the second
    // has loaded.
    EXPECT_FALSE(scenes().isLoaded("second"));
    ASSERT_TRUE(runUntil([&] { return load->done; }));
    EXPECT_EQ(scenes().activeIndex(), 0);

    const auto unload = scenes().unload("first");
    ASSERT_TRUE(runUntil([&] { return unload->done; }));
    // The kept node survives the unloading of the scene that made it, while its sibling goes and
    // the handle to it turns empty.
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(scenes().activeName(), "second");
}

TEST_F(SceneTest, AWidgetsWorldPositionIsItsScreenPointOnAnyScreen) {
    // A taller phone gets more canvas height, a wider screen more width, at the scale of the shorter way.
    struct Case {
        Vec2i screen;
        Vec2 canvas;
    };
    for (const auto& [screen, canvasSize] :
         {Case{{1080, 2400}, {1080, 2400}}, Case{{1536, 2048}, {1440, 1920}},
          Case{{540, 960}, {1080, 1920}}}) {
        restartEngine({.screenSize = screen});
        Node& canvas = scenes().create("canvas").add<Canvas>().node();
        EXPECT_NEAR(length(canvas.size() - canvasSize), 0, 1e-2) << screen.x;
        // For 1536 x 2048 the scale is 1536 / 1440, the same as 2048 / 1920. For 540 x 960 it is
        // one half.
        const float scale = screen.x / canvasSize.x;
        Node& bar = canvas.addChild("bar").anchor(Anchor::Top).sized(0, 200).stretchX(32, 32);
        Node& icon = bar.addChild("icon").anchor(Anchor::Right).at(-20, 0).sized(80, 80);
        EXPECT_NEAR(length(bar.size() - Vec2(canvasSize.x - 64, 200)), 0, 1e-2);
        // The bar's right end is at half the canvas width less 32. Going in by the icon's offset
        // of 20 and half its width, 40, makes 92.
        EXPECT_NEAR(length(icon.localPosition() - Vec2(canvasSize.x / 2 - 92, 0)), 0, 1e-2);
        const Vec2 expected =
            Vec2(screen) / 2.0f + Vec2(canvasSize.x / 2 - 92, canvasSize.y / 2 - 100) * scale;
        EXPECT_NEAR(length(icon.worldPosition() - expected), 0, 1e-2) << screen.x;

        const Vec2 before = icon.worldPosition();
        icon.setParentInPlace(canvas);
        EXPECT_NEAR(length(icon.worldPosition() - before), 0, 1e-3);
    }
}

TEST_F(SceneTest, CollidersAreFoundInTheWorld) {
    Node& holder = scenes().create("holder").at(1, 0);
    holder.scale = {2, 2};
    // Parent scale applies to offset and size: the slot's centre is at (1, 2) and it is 2 wide, so
    // it spans x 0 to 2 and y 1 to 3. Hence 1.9 is inside and 2.1 is not.
    const Collider& slot = holder.addChild("slot").at(0, 1).sized(1, 1).add<Collider>();
    EXPECT_EQ(colliderAt(camera().screenToWorld(camera().worldToScreen({1.9f, 2.9f}))), &slot);
    EXPECT_EQ(colliderAt({2.1f, 2}), nullptr);
    holder.setActive(false);
    EXPECT_EQ(colliderAt({1, 2}), nullptr);
}

TEST_F(SceneTest, SortOrderOverridesTheTreeAndHiddenNodesAreLeftOut) {
    Node& root = scenes().create("root");
    for (const char* name : {"lifted", "a", "faded", "b"}) root.addChild(name).add<Collider>();
    root.find("lifted")->sortOrder = 1;
    root.find("faded")->alpha = 0;
    root.find("a")->bringToFront();

    std::vector<PlacedNode> placed;
    collectDrawOrder(placed);
    std::string order;
    for (const PlacedNode& entry : placed) order += entry.node->name + " ";
    // Bringing "a" to the front leaves the siblings as lifted, faded, b, a. The sort order then
    // moves "lifted" last, and the alpha of 0 drops "faded".
    EXPECT_EQ(order, "b a lifted ");
}

TEST_F(SceneTest, AnEventSurvivesChangesWhileItIsRaised) {
    auto event = std::make_unique<Event<>>();
    Scope stays, removed, cancelled;
    std::string calls;
    event->add(stays, [&] {
        calls += "a";
        event->remove(removed);
        cancelled.cancelAll();
        event->add(stays, [&] {
            calls += "n";
            // Destroys the event while it is still being raised, which raise() has to survive.
            event.reset();
        });
        throw std::runtime_error("expected by the test");
    });
    event->add(removed, [&] { calls += "x"; });
    event->add(cancelled, [&] { calls += "y"; });
    event->add(stays, [&] { calls += "b"; });

    event->raise();
    // The first handler throws, yet "b" still runs. The two handlers dropped during the raise are
    // skipped, and the one added during it waits for the next raise.
    EXPECT_EQ(std::exchange(calls, ""), "ab");
    event->raise();
    EXPECT_EQ(calls, "abn");
    // The first handler throws once in each of the two raises.
    expectedExceptions = 2;
}

}  // namespace
}  // namespace pellora

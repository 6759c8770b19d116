/*
 * Sets up, steps and tears down one run of the app, and tells the components about pause, focus
 * and quit. The shared services are reached through free functions, while the pointer to the
 * running engine enforces that there is one at a time. The order of calls inside step and the
 * destructor matters, since later stages rely on what earlier ones have done.
 */
#include "engine/Engine.h"

#include <random>
#include <stdexcept>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Clocks.h"
#include "engine/time/Sequence.h"
#include "engine/time/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerRouter.h"

namespace pellora {

namespace {
Engine* running = nullptr;

std::uint64_t freshSeed() {
    std::random_device device;
    // Each draw gives 32 bits, so two fill the seed. The first is widened before the shift,
    // because shifting a 32-bit value by 32 is undefined.
    return std::uint64_t{device()} << 32 | device();
}
}  // namespace

Engine::Engine(const EngineOptions& options) : repeatable_(options.virtualDate.has_value()) {
    if (running) throw std::logic_error("An engine is already running");
    running = this;
    setLogEnabled(true);
    setLogEcho(options.echoLog);

    // Workers use these two, so they are made first and go last.
    dispatcher();
    clocks();

    if (options.virtualDate) clocks().setVirtualDate(*options.virtualDate);
    seedRandom(options.seed ? *options.seed : freshSeed());
    camera().screenSize = options.screenSize;
}

// Sequences and components go while the app-wide objects still exist, so their teardown can use
// them. The pointer is cleared last, which keeps engine() working until then.
Engine::~Engine() {
    detail::dropSequences();
    scenes().destroyAll();
    detail::dropTweens();
    detail::destroyAppLocals();
    running = nullptr;
}

void Engine::step() {
    Scenes& tree = scenes();
    // Waiting before the drain puts the workers' answers into this same frame, however long the
    // threads take.
    if (repeatable_) dispatcher().waitForWorkers();
    clocks().advance();
    dispatcher().drain();

    input().beginFrame();
    appLocal<PointerRouter>().route(input().frame());

    tree.startComponents();
    tree.broadcast([](Component& component) { component.onUpdate(); });
    detail::resumeSequences();
    detail::updateTweens();
    // A second pass, so that components added by updates, sequences or tweens are started before
    // their first late update.
    tree.startComponents();
    tree.broadcast([](Component& component) { component.onLateUpdate(); });

    detail::resumeEndOfFrameSequences();
    tree.destroyDoomed();
    audio().update();
    layoutNow(tree.root());
}

void Engine::setPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    audio().setPaused(paused);
    if (paused) {
        setFocused(false);
        // The focus may be gone already, to an ad that is being pressed.
        input().cancelPress();
    }
    // Components hear of lost focus before the pause, and of the resume before regained focus. If
    // the focus had already gone, setFocused sends nothing a second time.
    scenes().broadcast([paused](Component& component) { component.onPause(paused); });
    if (!paused) setFocused(true);
}

void Engine::setFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    if (!focused) input().cancelPress();
    scenes().broadcast([focused](Component& component) { component.onFocus(focused); });
}

void Engine::quit() {
    if (std::exchange(quitDone_, true)) return;
    scenes().broadcast([](Component& component) { component.onQuit(); });
}

Engine& engine() {
    if (!running) throw std::logic_error("No engine is running");
    return *running;
}

}  // namespace pellora

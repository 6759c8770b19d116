/*
 * Keeps the stack of open screens, creates their nodes on demand and places them on the current
 * canvas. `gameObjectDict` holds the node of each type, open or not, while `screenStack` holds the
 * open ones from bottom to top. A push or pop changes the stack, starts a slide and lets
 * `updateScreensPosition` settle which screens are in view. While `isScreenLocked` is set, pushes,
 * pops and the back key are ignored.
 */
#include "foundation/screens/ScreensManager.h"

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/time/Tween.h"
#include "foundation/core/EventBusManager.h"
#include "foundation/core/Singleton.h"
#include "foundation/screens/BlockingScreen.h"
#include "foundation/screens/TransitionManager.h"
#include "foundation/state/Globals.h"
#include "foundation/widgets/FontInitializer.h"

namespace pellora {

namespace {
constexpr StoredInt blockedMark{"BlockingScreen", Status::NO};
constexpr Vec2 offScreenDefaultPos{1600, 0};
constexpr float notchHeight = 75;
/// Seconds from a pop to the destruction of a screen that is not kept; the slide-out is over by then.
constexpr float destroyDelay = 0.3f;

// Null, with a log line, for a node without a screen component; pushing and popping both give up
// then.
IScreen* interfaceOf(const Node& object, ScreenType screen) {
    auto* found = object.get<IScreen>();
    if (!found) logInfo("No interface for screen: {}", screenName(screen));
    return found;
}
}  // namespace

void ScreensManager::onCreate() {
    if (!claimInstance(instance, *this)) return;
    delayedCall(this, 0.1f, [this] { setVariablesForCurrentResolution(); });
    getScreensInCurrentScene();
    if (isGameBlocked()) showGameBlockScreen();
}

void ScreensManager::onEnable() {
    EventBusManager::subscribe(EvtType::OnBannerLoaded, this, [this] { onBannerLoadedEvent(); });
}

void ScreensManager::onDisable() {
    EventBusManager::unSubscribe(EvtType::OnBannerLoaded, this);
}

void ScreensManager::onStart() {
    isBannerAdVisible = false;
    globals().blockInterstitialAds = false;
    updateAds();
}

void ScreensManager::onLateUpdate() {
    if (input().backPressed() && !isScreenLocked) handleAndroidBack();
}

// Registers the screens that already exist under the node named "Canvas", so that a later push
// reuses them instead of building new ones. They are matched by the runtime class of their
// components and parked off screen.
void ScreensManager::getScreensInCurrentScene() {
    const Node* firstCanvas = scenes().find("Canvas");
    if (!firstCanvas) return;
    const auto classNames = classNameDict();
    for (const Component* component : firstCanvas->getAllInChildren<Component>()) {
        const std::string name = className(typeid(*component));
        for (const auto& [screen, screenClass] : classNames) {
            if (screenClass != name) continue;
            component->node().name = name;
            component->node().setLocalPosition({offScreenXPos, onScreenYPos});
            gameObjectDict[screen] = component->node();
        }
    }
}

void ScreensManager::setVariablesForCurrentResolution() {
    // Relative to a width of 1080. At 1440 the factor is 1.33 and the parking place 1600; at 720
    // the factor is below 1 and it is 1800. A canvas wider than that less 100 pushes it further
    // out.
    const float widthFactor = screenSize().x / 1080;
    // A squat screen has a wide canvas even when it has few pixels.
    offScreenXPos = std::max(widthFactor < 1 ? 1800 : widthFactor * 1200, Canvas::width() + 100);
    // The transitions need the same two values, or slides would not end where
    // `updateScreensPosition` puts the screens.
    TransitionManager::setPosForDevice(onScreenYPos, offScreenXPos);
}

// Reuses the registered node or creates one, and stacks it only if it has a screen interface.
void ScreensManager::pushScreen(ScreenType screen, const std::any& data, bool skipAnimation,
                                bool skipNotchCalculation) {
    if (isScreenLocked) return;
    Node* object = registered(screen);
    if (!object) object = createScreen(screen);
    if (!object) return;
    IScreen* shown = interfaceOf(*object, screen);
    if (!shown) return;

    push(screen, *object, skipAnimation, skipNotchCalculation);
    // `Init` comes after the stack has changed, so it already sees this screen on top. Listeners
    // are told last, when the screen has its data.
    shown->Init(data);
    OnScreenPushed.raise(screen);
}

Node* ScreensManager::createScreen(ScreenType screen) {
    const PrefabClass* prefab = prefabOf(screen);
    if (!prefab || !prefab->obj) {
        // An entry that is still in the map holds a handle whose node is gone; it is dropped and
        // logged as an error. A type that was not registered is only noted.
        if (gameObjectDict.erase(screen)) {
            logError("gameObject is null for: {}", screenName(screen));
        } else {
            logInfo("No Prefab set for screen: {}", screenName(screen));
        }
        return nullptr;
    }
    Node& object = prefab->obj(currentCanvas());
    object.name = screenName(screen);
    object.setLocalPosition(offScreenDefaultPos);
    object.add<FontInitializer>();
    // Registered at once, so the next push of this type finds the node.
    gameObjectDict[screen] = object;
    return &object;
}

void ScreensManager::push(ScreenType screen, Node& object, bool skipAnimation, bool skipNotchCalculation) {
    if (isSetScreenSize && !skipNotchCalculation) setScreenSizeForNotchIphone(object);
    // Keeps one entry per type. Pushing `Settings` onto `Settings`, `ShopManager` leaves
    // `ShopManager`, `Settings`.
    popFromStack(screen);
    screenStack.push_back({screen, object});
    object.setParent(currentCanvas());
    // Kept for `updateScreensPosition`, which runs again when the slide has ended and places the
    // top screen by it.
    _skipNotchCalculation = skipNotchCalculation;
    const PrefabClass* prefab = prefabOf(screen);
    // Only a full screen that slides in can cover what is leaving. A type without a prefab entry
    // counts as full.
    if (!skipAnimation && !(prefab && prefab->isSmallScreen)) holdLeavingScreensUnder(object);
    TransitionManager::pushIn(
        object, this,
        [this, covered = Handle<Node>(object)] {
            // The node may have been destroyed during the slide, so the handle is checked first.
            if (covered) releaseHeldScreens(covered.get());
            updateScreensPosition();
        },
        skipAnimation, skipNotchCalculation);
}

// A tab that replaces one full screen by another pops the first and then pushes the second. Were the first to
// slide out at once, the panel under both would show between them; it stays where it is until the second has
// covered it.
void ScreensManager::holdLeavingScreensUnder(Node& coming) {
    // Taking the list empties it, so a screen that was just popped is considered by one push only.
    for (const Handle<Node>& screen : std::exchange(leaving_, {})) {
        // Passes over nodes that are gone, the arriving screen itself, and screens that have been
        // pushed again since their pop.
        if (!screen || screen.get() == &coming || isStacked(screen)) continue;
        // Already parked out of view, so there is nothing to hold.
        if (screen->localPosition().x >= offScreenXPos) continue;
        // Stops the slide-out where it stands; from here `releaseHeldScreens` has to move the node
        // away.
        tween::cancel(*screen);
        held_.push_back({screen, coming});
    }
}

// With `coming`, lets go of the screens held under that node. With null, lets go of those whose
// cover has left the stack or been destroyed, which would otherwise stay in view.
void ScreensManager::releaseHeldScreens(const Node* coming) {
    std::erase_if(held_, [&](const Held& held) {
        const bool released = coming ? held.cover.get() == coming : !isStacked(held.cover);
        // Covered, or left behind by its cover: either way it goes at once, unseen or no longer wanted.
        if (released && held.screen && !isStacked(held.screen)) {
            tween::cancel(*held.screen);
            held.screen->setLocalPosition({offScreenXPos, held.screen->localPosition().y});
        }
        // Erased even when the screen itself was not moved, because it is gone or open again.
        return released;
    });
}

bool ScreensManager::isStacked(const Handle<Node>& object) const {
    return object && std::any_of(screenStack.begin(), screenStack.end(),
                                 [&](const StackEntry& entry) { return entry.object == object; });
}

void ScreensManager::setScreenSizeForNotchIphone(Node& object) {
    object.stretchY(notchHeight, 0);
}

// A locked stack or a type without a live node makes this do nothing.
void ScreensManager::popScreen(ScreenType screen) {
    Node* object = registered(screen);
    if (isScreenLocked || !object) return;
    IScreen* shown = interfaceOf(*object, screen);
    if (!shown) return;

    pop(screen, *object);
    // Called after the stack has changed, so a screen sees itself already removed.
    shown->CleanUp();
    if (const PrefabClass* prefab = prefabOf(screen); prefab && prefab->destroyIt) {
        delayedCall(this, destroyDelay, [this, screen] { destroyScreen(screen); });
    }
}

void ScreensManager::pop(ScreenType screen, Node& object) {
    popFromStack(screen);
    updateScreensPosition();
    TransitionManager::popOut(object);
    // The first pop schedules the clearing, and later ones before it join the same list. Only a
    // push that follows at once can therefore hold these screens.
    if (leaving_.empty()) delayedCall(this, 0, [this] { leaving_.clear(); });
    leaving_.emplace_back(object);
}

void ScreensManager::popFromStack(ScreenType screen) {
    // Also sweeps out entries whose node has been destroyed.
    std::erase_if(screenStack,
                  [screen](const StackEntry& entry) { return entry.type == screen || !entry.object; });
}

void ScreensManager::destroyScreen(ScreenType screen) {
    Node* object = registered(screen);
    // The screen may have been pushed again during the delay; then it is in use and stays.
    if (!object || isScreenTypeInStack(screen)) return;
    gameObjectDict.erase(screen);
    object->destroy();
}

void ScreensManager::updateScreensPosition() {
    // Comes first, so that a cover popped just now gives up its held screens before the rest are
    // placed.
    releaseHeldScreens(nullptr);
    updateAds();
    const std::vector<ScreenType> stack = stackedScreens();
    bool visible = true;
    // Goes from the top down. A small screen leaves the next one in view; a full one sends all
    // below it off screen. With a small dialog over a full shop over a full settings screen,
    // dialog and shop stand at 0 and settings at `offScreenXPos`.
    for (auto screen = stack.rbegin(); screen != stack.rend(); ++screen) {
        const bool isTop = screen == stack.rbegin();
        // Only the top screen can ignore the notch offset, and only if the latest push asked for
        // it.
        const float y = isTop && _skipNotchCalculation ? 0 : onScreenYPos;
        registered(*screen)->setLocalPosition({visible ? 0 : offScreenXPos, y});
        if (const PrefabClass* prefab = prefabOf(*screen)) {
            visible = visible && prefab->isSmallScreen;
        } else if (isTop) {
            // A top screen without a prefab entry counts as full.
            visible = false;
        }
    }
}

void ScreensManager::handleAndroidBack() {
    // The count is checked first because an empty stack also reports a type.
    if (stackCount() > 0) registered(GetCurrentScreenType())->get<IScreen>()->OnBtnBack();
}

ScreenType ScreensManager::GetCurrentScreenType() const {
    const std::vector<ScreenType> stack = stackedScreens();
    // `Settings` stands for an empty stack too, so callers must check `stackCount` to tell the two
    // apart.
    return stack.empty() ? ScreenType::Settings : stack.back();
}

bool ScreensManager::isScreenTypeInStack(ScreenType screen) const {
    return std::any_of(screenStack.begin(), screenStack.end(),
                       [screen](const StackEntry& entry) { return entry.type == screen && entry.object; });
}

// From bottom to top, without entries whose node is gone. Callers look the types up with
// `registered` and use the result unchecked.
std::vector<ScreenType> ScreensManager::stackedScreens() const {
    std::vector<ScreenType> stack;
    for (const StackEntry& entry : screenStack) {
        if (entry.object) stack.push_back(entry.type);
    }
    return stack;
}

void ScreensManager::SetCanvas(Node& newCanvas) {
    // Screens created from now on go to this canvas as well.
    canvas = newCanvas;
    // Left behind on a hidden panel, an open screen would be invisible and still block the game.
    for (const ScreenType screen : stackedScreens()) registered(screen)->setParent(newCanvas);
}

Node& ScreensManager::currentCanvas() {
    // Falls back to a canvas found in the scene when none has been set or the last one was
    // destroyed.
    if (!canvas) canvas = Handle<Canvas>(scenes().find<Canvas>())->node();
    return *canvas;
}

// Null for a type without an entry. The pointer leads into `prefabsclass` and is good only until
// that list changes.
const PrefabClass* ScreensManager::prefabOf(ScreenType screen) const {
    const auto found = std::find_if(prefabsclass.begin(), prefabsclass.end(),
                                    [screen](const PrefabClass& prefab) { return prefab.type == screen; });
    return found == prefabsclass.end() ? nullptr : &*found;
}

// Null both for a type that was not created and for one whose node has been destroyed.
Node* ScreensManager::registered(ScreenType screen) const {
    const auto found = gameObjectDict.find(screen);
    return found == gameObjectDict.end() ? nullptr : found->second.get();
}

bool ScreensManager::isGameBlocked() {
    return blockedMark.get() > 0;
}

void ScreensManager::showGameBlockScreen() {
    // Stored before anything is shown, so the next start is blocked too: `onCreate` and the splash
    // both read it.
    blockedMark.set(Status::YES);
    // Repeated calls show one notice. Without a prefab only the mark is stored.
    if (blockingObj || !blockingPrefab) return;
    blockingObj = blockingPrefab(currentCanvas());
    blockingObj->name = "BlockingScreen";
    // Last, because it deactivates the node of this manager.
    blockingObj->get<BlockingScreen>()->showBlockScreen();
}

}  // namespace pellora

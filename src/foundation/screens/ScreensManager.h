// The screen stack: which screens and dialogs are open, which of them show, and who gets the back key.
#pragma once

#include <any>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "foundation/screens/IScreen.h"
#include "foundation/screens/ScreenType.h"

namespace pellora {

/// How a screen is made at its first push.
struct PrefabClass {
    ScreenType type = ScreenType::Settings;
    Template obj;
    /// Destroyed shortly after each pop, and made afresh at the next push.
    bool destroyIt = false;
    /// The screen below it stays visible.
    bool isSmallScreen = false;
};

template <class Screen>
PrefabClass fullScreen(ScreenType type) {
    return {.type = type, .obj = templateOf<Screen>(std::string(screenName(type)))};
}

template <class Screen>
PrefabClass smallScreen(ScreenType type) {
    return {.type = type, .obj = templateOf<Screen>(std::string(screenName(type))), .isSmallScreen = true};
}

inline PrefabClass destroyedAfterPop(PrefabClass prefab) {
    prefab.destroyIt = true;
    return prefab;
}

/// A feature pushes a screen with its data record, and the screen pops itself when it is done.
/// The stack also keeps the banner ad in line with what is on top.
class ScreensManager : public Component {
public:
    static inline Handle<ScreensManager> instance;
    /// Raised after each successful push, once the screen's `Init` has run.
    static inline Event<ScreenType> OnScreenPushed;

    explicit ScreensManager(std::vector<PrefabClass> templates = {}, Template blocking = {})
        : prefabsclass(std::move(templates)), blockingPrefab(std::move(blocking)) {}

    /// While set, pushes, pops and the back key are dropped.
    bool isScreenLocked = false;
    std::vector<PrefabClass> prefabsclass;
    Template blockingPrefab;
    /// Pushed screens keep clear of a notch at the top.
    bool isSetScreenSize = false;
    float onScreenYPos = 0;

    /// A screen that is on the stack already moves to the top.
    void pushScreen(ScreenType screen, const std::any& data, bool skipAnimation = false,
                    bool skipNotchCalculation = false);
    /// Takes the screen out wherever it stands.
    void popScreen(ScreenType screen);

    int stackCount() const { return static_cast<int>(stackedScreens().size()); }
    /// `Settings` when the stack is empty.
    ScreenType GetCurrentScreenType() const;
    bool isScreenTypeInStack(ScreenType screen) const;
    /// Bottom first.
    std::vector<ScreenType> stackedScreens() const;

    /// Where screens are shown from now on; those that are open move there too.
    void SetCanvas(Node& newCanvas);

    /// Marks the account as deleted and covers the app for good.
    void showGameBlockScreen();
    static bool isGameBlocked();
    /// Shows or hides the banner as the shown panel and the top screen call for.
    void updateAds();
    /// Takes down a banner that nobody asked for.
    void onBannerLoaded();

    // Aids for working on the screens.

    /// Lines up a copy of every template to the right of the first canvas.
    void CreateAllScreens();
    /// Logs the class-name table, and resets the template list to empty entries.
    void testCodeGenerate1();
    /// Logs the skeleton of a template list.
    void testCodeGenerate2() const;
    void showStackContents() const;
    void setupAds() { updateAds(); }

private:
    struct StackEntry {
        ScreenType type;
        /// Empty once the screen has gone with its scene; such an entry no longer counts.
        Handle<Node> object;
    };

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onLateUpdate() override;

    void getScreensInCurrentScene();
    void setVariablesForCurrentResolution();
    Node& currentCanvas();
    const PrefabClass* prefabOf(ScreenType screen) const;
    Node* registered(ScreenType screen) const;
    Node* createScreen(ScreenType screen);

    void push(ScreenType screen, Node& object, bool skipAnimation, bool skipNotchCalculation);
    void pop(ScreenType screen, Node& object);
    void popFromStack(ScreenType screen);
    void updateScreensPosition();
    void holdLeavingScreensUnder(Node& coming);
    /// Sends off the screens held under `coming`, or, without it, those whose cover is no longer stacked.
    void releaseHeldScreens(const Node* coming);
    bool isStacked(const Handle<Node>& object) const;
    void destroyScreen(ScreenType screen);
    void handleAndroidBack();
    static void setScreenSizeForNotchIphone(Node& object);

    static bool showBannerAd();
    void destroyBannerAd();
    /// The ad services cannot keep a hidden banner.
    void hideBannerAd() { destroyBannerAd(); }
    void onBannerLoadedEvent();

    std::vector<StackEntry> screenStack;
    std::map<ScreenType, Handle<Node>> gameObjectDict;
    Handle<Node> canvas;
    Handle<Node> blockingObj;
    float offScreenXPos = 1200;
    bool _skipNotchCalculation = false;
    /// Screens popped in this turn, whose slide-out may still give way to a screen pushed after them.
    std::vector<Handle<Node>> leaving_;
    /// Popped screens kept in place under a full screen that slides in over them, until it covers them.
    struct Held {
        Handle<Node> screen;
        Handle<Node> cover;
    };
    std::vector<Held> held_;
    /// What the stack believes; the ad services may not have had a banner to show.
    bool isBannerAdVisible = false;
};

inline ScreensManager& screens() {
    return *ScreensManager::instance;
}

}  // namespace pellora

/*
 * Moves named panels on and off the screen and keeps the names of the current and the last one.
 * `navigateTo` first sends the old panel away and then lifts the new one from below, while
 * `navigateFromSide` slides the new one over the old and clears the old away afterwards. Both
 * finish in a callback that reads the stored names, so `makeCurrent` must have run by then.
 * `BringOnTop` and `RemoveFromTop` leave those names alone, so such a panel is no part of the
 * navigation.
 */
#include "meta/home/NavigationController.h"

#include <stdexcept>
#include <utility>

#include "engine/gfx/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Animator.h"
#include "engine/time/Tween.h"

namespace pellora {

namespace {
constexpr float offScreenX = 1600;
constexpr float panelRestY = -75;
constexpr float belowScreenY = -1200;
constexpr float bannerAwayY = 2085;
constexpr float overShootTime = 0.1f;
constexpr float periodtTime = 0.5f;
constexpr Ease elastic{Ease::OutElastic, overShootTime, periodtTime};

constexpr const char* loader = "Loader";
constexpr const char* sideLoader = "LoaderPanel";
constexpr const char* dailyRewardLoader = "DailyRewardLoader";

Node& panelNamed(const std::string& name) {
    Node* panel = scenes().find(name);
    // An unknown name stops the call, whereas `trigger` quietly skips a panel that has no
    // animator.
    if (!panel) throw std::invalid_argument("No panel named " + name);
    return *panel;
}

void trigger(const std::string& name, const char* state) {
    if (auto* animator = panelNamed(name).get<Animator>()) animator->play(state);
}

void triggerIfLoader(const std::string& name, const char* state) {
    // `LoaderPanel` is missing here because its spinner is a node of its own, played by
    // `triggerIfSideLoader`. The daily reward loader is in both checks.
    if (name == loader || name == dailyRewardLoader) trigger(name, state);
}

/// The loaders that come from the side share one spinner.
void triggerIfSideLoader(const std::string& name, const char* state) {
    if (name == sideLoader || name == dailyRewardLoader) trigger("FPLoader", state);
}

Tween slideIn(Node& panel, float seconds, float y) {
    // Sets the start first, so the slide begins off screen wherever the panel was left.
    panel.setLocalPosition({offScreenX, y});
    return tween::moveLocalX(panel, 0, seconds).ease(elastic);
}
}  // namespace

void NavigationController::navigateFromSide(const std::string& panelName, const std::string& titleText) {
    // From the side, `Loader` is swapped for `LoaderPanel`, and this name is also the one stored
    // as current.
    const std::string name = panelName == loader ? sideLoader : panelName;
    Node& panel = panelNamed(name);
    // The panel may still be on its way out from an earlier change, which would pull against the
    // slide in.
    tween::cancel(panel);
    panel.bringToFront();
    slideIn(panel, enteryTime, panelRestY).onComplete(this, [this] { moveLastPanelOut(); });
    triggerIfSideLoader(name, "Start");
    makeCurrent(name, titleText);
}

void NavigationController::moveLastPanelOut() {
    // Navigating to the panel already shown makes both names equal, and moving it out would empty
    // the screen.
    if (lastPanelName.empty() || lastPanelName == currentPanelName) return;
    Node& panel = panelNamed(lastPanelName);
    tween::cancel(panel);
    // Undoes a banner height left by an earlier `navigateTo`.
    topBannerFinalPosition = bannerRestY;
    hideBanner();
    tween::moveLocalX(panel, offScreenX, exitTime);
    triggerIfSideLoader(lastPanelName, "Stop");
}

void NavigationController::overlayPanelToNavigate(const std::string& panelName,
                                                  const std::string& topBannerTitle) {
    // Only the first panel is put in place without a move, since there is none to send away. Later
    // calls are ordinary navigation.
    if (!firstPanel) return navigateTo(panelName, topBannerTitle);
    panelNamed(panelName).setLocalPosition({0, panelRestY});
    firstPanel = false;
    currentPanelName = panelName;
    currentTitleText = topBannerTitle;
    showTitle();
    if (topBanner) topBanner->setLocalPosition({0, bannerRestY});
    triggerIfLoader(panelName, "Start");
}

void NavigationController::navigateTo(const std::string& panelName, const std::string& titleText,
                                      float topBannerPos) {
    Node& leaving = panelNamed(currentPanelName);
    topBannerFinalPosition = topBannerPos;
    hideBanner();
    tween::moveLocalX(leaving, offScreenX, exitTime).onComplete(this, [this] { moveNewCurrentPanelIn(); });
    // The old panel's loader must stop before `makeCurrent` replaces the name.
    triggerIfLoader(currentPanelName, "Stop");
    makeCurrent(panelName, titleText);
}

void NavigationController::moveNewCurrentPanelIn() {
    Node& panel = panelNamed(currentPanelName);
    // The way out left the panel at x 1600, so x is reset too. From y -1200 it then rises to -75.
    panel.setLocalPosition({0, belowScreenY});
    triggerIfLoader(currentPanelName, "Start");
    tween::moveLocalY(panel, panelRestY, enteryTime).ease(elastic);
    // The banner was sent away with the old panel, so its text changes before it comes back.
    showTitle();
    if (topBanner) tween::moveLocalY(*topBanner, topBannerFinalPosition, enteryTime).ease(elastic);
}

void NavigationController::BringOnTop(const std::string& panelName) {
    // Rests at y 0, not at `panelRestY`, and starts only `Loader`. The overload below takes its
    // own height and also starts the daily reward loader.
    slideIn(panelNamed(panelName), enteryTime, 0);
    if (panelName == loader) trigger(panelName, "Start");
}

void NavigationController::BringOnTop(const std::string& panelName, float time, float yPos) {
    slideIn(panelNamed(panelName), time, yPos);
    triggerIfLoader(panelName, "Start");
}

void NavigationController::RemoveFromTop(const std::string& panelName, float time) {
    tween::moveLocalX(panelNamed(panelName), offScreenX, time);
    triggerIfLoader(panelName, "Stop");
}

void NavigationController::makeCurrent(const std::string& panelName, const std::string& titleText) {
    // Going from A to B leaves A as the last name and B as the current one.
    lastPanelName = std::exchange(currentPanelName, panelName);
    lastTitleText = std::exchange(currentTitleText, titleText);
}

void NavigationController::hideBanner() const {
    if (topBanner) tween::moveLocalY(*topBanner, bannerAwayY, exitTime);
}

void NavigationController::showTitle() const {
    if (auto* title = topBanner ? topBanner->getInChildren<Text>() : nullptr)
        title->setText(currentTitleText);
}

}  // namespace pellora

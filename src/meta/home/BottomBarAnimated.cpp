/*
 * Runs the tab bar: it marks the chosen tab, closes the screen of the last one and opens the next.
 * `showScreen` is the hub that tab presses, the share tab's return and closing screens go through;
 * only the daily bonus is raised without it. `currentType` and `isDailyRaised_` together say what
 * is raised, since the daily bonus counts as `Home` with the flag set. A screen opened here
 * reports its closing to `onPopScreen`, which raises either the daily bonus or the home tab again.
 */
#include "meta/home/BottomBarAnimated.h"

#include "engine/kit/Style.h"
#include "engine/scene/Graphic.h"
#include "engine/time/Tween.h"
#include "foundation/screens/ClosableScreen.h"
#include "foundation/screens/ScreenData.h"
#include "foundation/screens/ScreensManager.h"
#include "meta/home/PelloraHomeUI.h"
#include "meta/home/ShareGame.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"

namespace pellora {

namespace {
constexpr float startDelay = 0.4f;
constexpr float shareHoldSeconds = 0.8f;
constexpr float slideSeconds = 0.2f;
constexpr float snapSeconds = 0.02f;
constexpr float selectedScale = 1.2f;
constexpr float selectedLift = 60;

const char* nameOf(BottomButtonType type) {
    constexpr const char* names[] = {"None", "achiv", "Leaderboard", "Shop", "Home", "settings", "Share"};
    return names[static_cast<int>(type)];
}
}  // namespace

void BottomBarAnimated::onCreate() {
    // The first bar keeps `instance`. A second one destroys itself before it builds any nodes, so
    // its node pointers stay null.
    if (instance) {
        setEnabled(false);
        return node().destroy();
    }
    instance = this;
    buildLayout();
    showBareHomeAtOnce();
}

// The bar starts its work a moment after the home screen comes in, but it is in sight from the first frame:
// it shows the bare home state at once, which its start then only confirms.
void BottomBarAnimated::showBareHomeAtOnce() {
    const Vec2 size = btnBgRect->size() * selectedScale;
    selectedBgRect->sized(size.x, size.y);
    const UIBtnsData& home = entryOf(BottomButtonType::None);
    for (const UIBtnsData* entry : allEntries()) {
        // Compares buttons, not types, because `None`, `Home`, `settings` and `Share` all point at
        // the home tab's nodes. By type, the later copies would undo the raised look.
        const bool isHome = entry->btn == home.btn;
        entry->image->get<Graphic>()->color = isHome ? kit::colors::text : kit::colors::faintText;
        entry->image->setLocalPosition({entry->image->localPosition().x, isHome ? selectedLift : 0});
        entry->image->scale = Vec2(isHome ? selectedScale : 1);
        entry->text->scale = Vec2(isHome ? 1 : 0);
        captionOf(*entry).alpha = isHome ? 0 : 1;
    }
}

std::vector<const BottomBarAnimated::UIBtnsData*> BottomBarAnimated::allEntries() const {
    std::vector<const UIBtnsData*> entries{&dailyEntry_};
    for (const UIBtnsData& entry : uIBtnsDatas) entries.push_back(&entry);
    return entries;
}

void BottomBarAnimated::onStart() {
    // Until this runs, the cover from `buildLayout` takes the presses. `StartAnimation` removes
    // it.
    delayedCall(this, startDelay, [this] {
        const Vec2 size = btnBgRect->size() * selectedScale;
        selectedBgRect->sized(size.x, size.y);
        StartAnimation();
        showScreen(BottomButtonType::None, false);
    });
}

void BottomBarAnimated::OnBtnClick(const BottomBarBtnType& btn) {
    // A press on the chosen tab does nothing. While the daily bonus is raised `currentType` is
    // `Home`, so without the flag the home tab could not lead away from it.
    if (btn.type != currentType || isDailyRaised_) openTab(btn.type);
}

void BottomBarAnimated::openTab(BottomButtonType type) {
    // The other tabs leave the daily bonus in the stack, where `onPopScreen` finds it and raises
    // it again once the tab's screen closes.
    const bool closesDailyBonus = type == BottomButtonType::settings || type == BottomButtonType::Shop ||
                                  type == BottomButtonType::Home;
    if (closesDailyBonus && screens().isScreenTypeInStack(ScreenType::DailyBonusScreen)) {
        PelloraHomeUI::Instance->UpdateTexts();
        screens().popScreen(ScreenType::DailyBonusScreen);
    }
    showScreen(type, false);
}

void BottomBarAnimated::showScreenFromHomeTop(BottomButtonType type) {
    playClick();
    showScreen(type, false);
}

// `ignoreSound` matters only for the tabs, as `None` plays no click either way.
void BottomBarAnimated::showScreen(BottomButtonType type, bool ignoreSound) {
    logInfo("BottomBar: showScreen: {}", nameOf(type));
    // A return left over from the share tab would otherwise throw the player back home from the
    // tab chosen now.
    shareReturn_.cancelAll();
    // From here on `onDailyBonusClosed` does nothing, so a daily bonus that closes under another
    // tab does not take the bar home.
    isDailyRaised_ = false;
    if (type == BottomButtonType::None) {
        // The bare state is stored as `Home`, so a press on the home tab is then ignored.
        currentType = BottomButtonType::Home;
        selectBareHome();
    } else {
        currentType = type;
        if (!ignoreSound) playClick();
        selectionAnimation(type);
    }
    // The old screens go before the new one is pushed. It is itself one of the types removed here,
    // so in the other order it would be popped at once.
    removeAllScreens();
    openScreenOf(type);
    node().bringToFront();
    AdsManager::instance().destroyBanner();
}

void BottomBarAnimated::openScreenOf(BottomButtonType type) {
    const Action onPop = ownedBy(this, [this] { onPopScreen(); });
    switch (type) {
        case BottomButtonType::achiv:
            return screens().pushScreen(ScreenType::ReviewUsScreen,
                                        ReviewUsScreenData{.onPop = [onPop](bool) { onPop(); },
                                                           .popupObj = appManager().getRatePopUp(),
                                                           .fromHome = true});
        case BottomButtonType::Leaderboard:
            return screens().pushScreen(ScreenType::LeaderBoard,
                                        LeaderboardData{.leaderboardType = LeaderBoardTypes::GROUP,
                                                        .fromHome = true,
                                                        .showBottomBar = true,
                                                        .onPop = onPop});
        case BottomButtonType::Shop:
            return screens().pushScreen(ScreenType::ShopManager,
                                        ShopData{.onPop = onPop, .showBottomBar = true});
        case BottomButtonType::settings:
            return screens().pushScreen(ScreenType::Settings,
                                        SettingsData{.onPop = onPop, .showBottomBar = true});
        case BottomButtonType::Share:
            delayedCall(this, shareDelay, shareGame);
            // The return has a scope of its own, so it can be cancelled alone. The share call
            // above belongs to the bar and still goes ahead when another tab is chosen in the
            // meantime.
            delayedCall(shareReturn_, shareHoldSeconds,
                        [this] { showScreen(BottomButtonType::None, false); });
            return;
        case BottomButtonType::None:
        // Home needs no push: it is what is left once the other screens are gone.
        case BottomButtonType::Home: return;
    }
}

void BottomBarAnimated::onPopScreen() {
    PelloraHomeUI::Instance->UpdateTexts();
    // A tab opened over the daily bonus gives it back.
    if (screens().isScreenTypeInStack(ScreenType::DailyBonusScreen)) return raiseDailyBonus();
    // Silent, because the press that closed the screen was not on the bar.
    showScreen(BottomButtonType::Home, true);
}

void BottomBarAnimated::raiseDailyBonus() {
    shareReturn_.cancelAll();
    currentType = BottomButtonType::Home;
    isDailyRaised_ = true;
    // Passes the entry itself. Its type is `None`, so a search by type would find the home tab's
    // copy instead.
    moveSelectionTo(dailyEntry_);
    raiseOnly(dailyEntry_, slideSeconds);
    node().bringToFront();
}

void BottomBarAnimated::onDailyBonusClosed() {
    // The flag is already down if another tab was opened since, and then that tab stays chosen.
    if (isDailyRaised_) showScreen(BottomButtonType::Home, true);
}

void BottomBarAnimated::removeAllScreens() {
    if (screens().stackCount() > 0) PelloraHomeUI::Instance->UpdateTexts();
    // The daily bonus is not in this list, so it outlives a change of tab unless `openTab` closes
    // it.
    for (const ScreenType screen : {ScreenType::ReviewUsScreen, ScreenType::LeaderBoard,
                                    ScreenType::ShopManager, ScreenType::Settings}) {
        if (screens().isScreenTypeInStack(screen)) screens().popScreen(screen);
    }
}

const BottomBarAnimated::UIBtnsData& BottomBarAnimated::entryOf(BottomButtonType type) const {
    // The result is used unchecked, so each type needs an entry from `buildLayout`. A new type
    // without one would read past the end of the list.
    return *std::find_if(uIBtnsDatas.begin(), uIBtnsDatas.end(),
                         [type](const UIBtnsData& entry) { return entry.type == type; });
}

void BottomBarAnimated::selectionAnimation(BottomButtonType type) {
    const UIBtnsData& chosen = entryOf(type);
    moveSelectionTo(chosen);
    raiseOnly(chosen, slideSeconds);
}

void BottomBarAnimated::moveSelectionTo(const UIBtnsData& chosen) const {
    // Stops a slide still under way, so that two quick presses do not pull the marker to two
    // places.
    tween::cancel(*selectedBgRect);
    tween::moveLocalX(*selectedBgRect, chosen.btn->localPosition().x, slideSeconds).ease(Ease::OutQuad);
}

void BottomBarAnimated::selectBareHome() {
    tween::cancel(*selectedBgRect);
    // The home slot stands at x 0. The marker jumps there without a slide, and the short grow time
    // below makes the icon and label snap as well.
    selectedBgRect->setLocalPosition({0, selectedBgRect->localPosition().y});
    raiseOnly(entryOf(BottomButtonType::None), snapSeconds);
}

void BottomBarAnimated::raiseOnly(const UIBtnsData& chosen, float growSeconds) {
    for (const UIBtnsData* each : allEntries()) {
        const UIBtnsData& entry = *each;
        // Running tweens are stopped for the chosen entry too, before it gets new ones at the end.
        tween::cancel(*entry.image);
        tween::cancel(*entry.text);
        // The entries that share the home tab's button count as chosen together. Otherwise its
        // copies would lower the very icon that is being raised.
        const bool isChosen = entry.btn == chosen.btn;
        entry.image->get<Graphic>()->color = isChosen ? kit::colors::text : kit::colors::faintText;
        if (isChosen) continue;
        // Only the way down is animated. Size and label change at once, so a lowered tab shows no
        // shrinking text.
        tween::moveLocalY(*entry.image, 0, slideSeconds);
        entry.image->scale = Vec2(1);
        entry.text->scale = Vec2(0);
        // The selection still covers it as it slides away.
        Node& caption = captionOf(entry);
        tween::cancel(caption);
        caption.alpha = 1;
    }
    Node& caption = captionOf(chosen);
    tween::cancel(caption);
    tween::alpha(caption, 0, slideSeconds);
    // The lift takes `slideSeconds` even when `growSeconds` is the short snap; only the two scales
    // below follow the parameter.
    tween::moveLocalY(*chosen.image, selectedLift, slideSeconds);
    tween::scale(*chosen.image, selectedScale, growSeconds);
    tween::scale(*chosen.text, 1.0f, growSeconds);
}

}  // namespace pellora

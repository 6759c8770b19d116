/*
 * Puts a folding panel of developer tools into a scrolling list and keeps it hidden from other
 * players. init shows or hides it and fetches the remote value that ToggleDevMode and the password
 * check rely on. ToggleDevMode counts taps and asks for the password at the tenth; the answer goes
 * through setDeveloper, which stores the switch and refreshes the visibility. The panel's buttons
 * open screens or act at once.
 */
#include "meta/settings/DeveloperSection.h"

#include "engine/kit/Kit.h"
#include "foundation/dialogs/CommonDialogs.h"
#include "foundation/screens/ScreenData.h"
#include "foundation/util/Saturating.h"
#include "meta/settings/GameLabels.h"
#include "services/AppManager.h"
#include "services/ads/AdMediationManager.h"
#include "services/backend/BackendManager.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

namespace {
constexpr std::string_view developerCountry = "Veltoria";
constexpr int tapsToAsk = 10;
constexpr int testGems = 2500;
constexpr const char* refusedInput = "err";

// Other states leave tstcred as it is, so while it is null the next init asks again. A successful
// answer without the key stores a NullableText with nothing in it.
void handle_RemoteConfig(BackendManager::RemoteConfigStates state,
                         const BackendManager::RemoteConfigData& data, const std::string&) {
    if (state != BackendManager::RemoteConfigStates::Successful) return;
    const auto found = data.find(std::string(GetDescription(BackendManager::RemoteConfigKeys::tscred)));
    globals().tstcred = found == data.end() ? NullableText() : NullableText(found->second);
}

// The record stays inside the action, so pressing the button again opens the screen with the same
// data.
Action opens(ScreenType screen, std::any record = {}) {
    return [screen, record = std::move(record)] { screens().pushScreen(screen, record); };
}

void onBtnConsoleLog() {
    logInfo("Console Log init");
    screens().pushScreen(ScreenType::DevConsoleLog, {});
}

void onBtnMaxDebug() {
    logInfo("Max Debug init");
    AdMediationManager::instance().showMediationDebugger();
}

void onBtnGetDiamonds() {
    currentProfile().AddCurrency(testGems);
    appManager().updateUserProfile(globals().userProfile, false);
    // Comes after the currency has changed, so that the labels can show the new balance.
    refreshGameLabels();
}
}  // namespace

void DeveloperSection::onCreate() {
    using namespace kit;
    auto& column = node().add<VerticalLayout>(metrics::gap);
    column.expandWidth = column.fitContent = true;
    button(node(), "developer")
        .sized(0, metrics::rowHeight)
        .icon(icons::terminal)
        .label("DEVELOPER")
        .onClick(this, &DeveloperSection::ToggleDevSection);

    devSection = &card(node(), "developer-tools").node().setActive(false);
    const Vec2 cell{350, 120};
    auto& grid = devSection->add<GridLayout>(cell, Vec2(metrics::gap), 2);
    grid.padding = Insets::all(metrics::gap);
    grid.fitContent = true;
    // The click handler outlives onCreate, so the action moves into it, while the rest is captured
    // by reference for use during this call.
    const auto add = [&](const char* name, const char* title, Action action, Tone tone = Tone::Plain) {
        button(*devSection, name, tone)
            .sized(cell.x, cell.y)
            .label(title)
            .onClick(this, [action = std::move(action)] {
                playClick();
                action();
            });
    };
    add("dev-controls", "Tuning", opens(ScreenType::DevControlsScreen));
    add("dev-console", "Console Log", onBtnConsoleLog);
    add("dev-screens", "Test Screens", opens(ScreenType::DevDialogsTestScreen, DevDialogsTestScreenData{}));
    add("dev-shapes", "Shapes", opens(ScreenType::DevShapesScreen));
    add("dev-haptics", "Haptics", opens(ScreenType::DevHapticControls));
    add("dev-pieces", "Choose Pieces", [this] { onBtnDevChoosePieces(); });
    add("dev-ads", "Ad Debugger", onBtnMaxDebug);
    add("dev-gems", "Get Gems", onBtnGetDiamonds);
    // Hides the whole section, this button included.
    add(
        "dev-off", "Turn Off", [this] { setDeveloper(false); }, Tone::Danger);
}

void DeveloperSection::init() {
    showForDevelopers();
    if (globals().tstcred.isNull()) BackendManager::Instance().GetRemoteConfig(this, handle_RemoteConfig);
}

void DeveloperSection::setDeveloper(bool isDeveloper) {
    Globals::setDevUser(isDeveloper);
    showForDevelopers();
}

void DeveloperSection::showForDevelopers() {
    node().setActive(Globals::DevUser());
    // Folds the tools as well, so that a later switch to developer starts with them closed.
    if (!Globals::DevUser()) devSection->setActive(false);
}

void DeveloperSection::ToggleDevMode() {
    // Taps before the remote value has come are not counted, as there would be nothing to compare
    // with.
    if (currentProfile().country.str() != developerCountry || globals().tstcred.isNull()) return;
    tapCount = saturatingAdd(tapCount, 1);
    // Equal and not at least, so taps 11 and 12 do not open a second dialog; the count restarts
    // once a text is saved.
    if (tapCount != tapsToAsk) return;
    const auto onSave = [this](const std::string& text) { OnpasswordChooseInputPop(text); };
    screens().pushScreen(ScreenType::InputDialogSmall, InputDialogData{.placeHolder = "Enter Password",
                                                                       .minCharLimit = 4,
                                                                       .maxCharLimit = 6,
                                                                       .invalidVals = {refusedInput},
                                                                       .onSave = ownedBy(this, onSave),
                                                                       .masked = true});
}

// A text that does not match also switches the mode off, for a player who had it on.
void DeveloperSection::OnpasswordChooseInputPop(const std::string& text) {
    tapCount = 0;
    setDeveloper(text == globals().tstcred.str());
}

void DeveloperSection::ToggleDevSection() {
    devSection->setActive(!devSection->activeSelf());
    // It unfolds at the end of the list, out of sight, and the version below it should show too.
    auto* list = node().getInParents<ScrollView>();
    // maxOffset has to count the height just gained, so the layout runs before the scrolling. The
    // section has to sit inside a ScrollView for this.
    layoutNow(list->node());
    if (devSection->activeSelf()) return list->setOffset(list->maxOffset());
    list->centreOn(node());
}

void DeveloperSection::onBtnDevChoosePieces() {
    // The text itself is not read here; an accepted one just raises onLeave.
    const auto onSave = [this](const std::string&) { onLeave.raise(); };
    screens().pushScreen(ScreenType::InputDialogSmall, InputDialogData{.minCharLimit = 4,
                                                                       .maxCharLimit = 200,
                                                                       .invalidVals = {refusedInput},
                                                                       .onSave = ownedBy(this, onSave),
                                                                       .inputFieldText = "Like 1,12,2"});
}

}  // namespace pellora

/*
 * Runs the tuning panel: Init loads the fields from stored and live values, and OnBtnBack checks,
 * stores and applies them. Each Row ties a value to one control, and storeAndApply parses the rows
 * before any live value changes. The two threshold fields are handled apart from the rows, since
 * they hold lists. The button handlers act at once and then refresh their labels or highlights
 * from the state itself, so the panel shows what is really in force.
 */
#include "devtools/tuning/DevControlsScreen.h"

#include <algorithm>

#include "board/difficulty/GameDifficultyManager.h"
#include "board/prefill/PrefilledBoardImageDecoder.h"
#include "foundation/scenes/SplashScript.h"
#include "foundation/state/Globals.h"
#include "foundation/store/DatabaseManager.h"
#include "foundation/widgets/FontManager.h"
#include "platform/storage/Preferences.h"

namespace pellora {

using platform::prefs;
using Prefill = PrefilledBoardImageDecoder;

namespace {
constexpr const char* thresholdsKey = "ProgressiveThreshold";
constexpr const char* milestoneThresholdsKey = "progressiveMilestoneThresholds";

/// Seconds: where the first two bands end in the first timer variant, and how much later in each next one.
constexpr float firstBandEnd = 180;
constexpr float secondBandEnd = 540;
constexpr float timerStep = 60;

// Each name must match the control of an existing row with an input field, because
// ResetSoundClicked looks it up without a check.
constexpr std::pair<const char*, const char*> soundDefaults[] = {
    {"pickVol", "0.4"},  {"pickPitch", "0.9"},   {"sandThudVol", "0.7"}, {"sandThudPitch", "0.9"},
    {"matchVol", "0.2"}, {"matchPitch", "0.95"}, {"comboVol", "0.8"},    {"comboPitch", "1"},
};

bool isProgressive() {
    return GameDifficultyManager::Instance().currentDifficultyType() == DifficultyType::Progressive;
}

// Can return null, so callers check the result before using it.
DifficultySettings* progressiveSettings() {
    auto& manager = GameDifficultyManager::Instance();
    // The entry in force may still be due to be loaded, which would undo an edit made before.
    return isProgressive() ? manager.currentDifficultySettings()
                           : manager.settingsOf(DifficultyType::Progressive);
}

// Names the variant by the end of the first band, with limits of 181, 241 and 301. So 180 gives
// "VA", 240 gives "VB", 300 gives "VC" and 360 gives "VD". The extra second lets a band end that
// falls exactly on a step count for its own variant.
const char* timerVariant() {
    const DifficultySettings* settings = progressiveSettings();
    if (!isProgressive() || !settings || settings->thresholds.empty()) return "BL";
    float limit = firstBandEnd + 1;
    for (const char* variant : {"VA", "VB", "VC"}) {
        if (settings->thresholds.front() < limit) return variant;
        limit += timerStep;
    }
    return "VD";
}
}  // namespace

// A row has either an input or a toggle. A toggle reads as "1" or "0", so both kinds go through
// the same parser.
std::string DevControlsScreen::Row::text() const {
    if (input) return input->text();
    return toggle->isOn() ? "1" : "0";
}

void DevControlsScreen::Row::show() const {
    if (input) return input->setText(value.shownText());
    toggle->setOn(value.shownText() == "1");
}

// The control must exist: the search result is dereferenced without a check for the end.
const DevControlsScreen::Row& DevControlsScreen::rowOf(std::string_view control) const {
    return *std::ranges::find_if(rows, [control](const Row& row) { return row.value.control == control; });
}

void DevControlsScreen::Init(const std::any& /*data*/) {
    for (const Row& row : rows) row.show();
    const DifficultySettings* settings = progressiveSettings();
    const DifficultySettings live = settings ? *settings : DifficultySettings{};
    // Stored text wins over the live thresholds, which serve only as the default. Code that
    // changes the live ones must therefore store them before calling Init.
    progressiveThreshold->setText(prefs().getString(thresholdsKey, thresholdsText(live.thresholds)));
    progressiveMilestoneThresholds->setText(
        prefs().getString(milestoneThresholdsKey, thresholdsText(live.secondaryThresholds)));

    fcParent->setActive(false);
    updatePrefillLabels();
    SetDiffAB();
    UpdateABTestButtons();
    UpdateFontButtons();
}

void DevControlsScreen::OnBtnBack() {
    // While the features view is open, the first press only closes it, and the next one leaves the
    // panel.
    if (fcParent->activeSelf()) {
        fcParent->setActive(false);
    } else if (storeAndApply()) {
        ClosableScreen::OnBtnBack();
    }
}

bool DevControlsScreen::storeAndApply() {
    std::vector<double> values;
    for (const Row& row : rows) {
        const std::optional<double> value = row.value.parse(row.text());
        if (!value) {
            devkit::refuse(row.value.requirement());
            // Relies on the failing row having an input, as a toggle yields nothing but "1" or
            // "0".
            scrollRect->centreOn(row.input->node());
            row.input->beginEdit();
            return false;
        }
        // Each value is stored as soon as it parses, but also kept in `values`, so that the live
        // ones can wait until every row has passed.
        row.value.store(values.emplace_back(*value));
    }
    // The loop above added exactly one value per row, so the indexes match.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].value.live.set(values[i]);
    storeAndApplyThresholds();
    prefs().flush();
    return true;
}

void DevControlsScreen::storeAndApplyThresholds() {
    // Both texts are stored as typed, even when the check below leaves the live settings alone.
    prefs().setString(thresholdsKey, progressiveThreshold->text());
    prefs().setString(milestoneThresholdsKey, progressiveMilestoneThresholds->text());
    const std::vector<float> thresholds = parseThresholds(progressiveThreshold->text());
    DifficultySettings* settings = progressiveSettings();
    // An empty first list keeps both live lists as they were; the milestone list is replaced only
    // along with it.
    if (!settings || thresholds.empty()) return;
    settings->thresholds = thresholds;
    settings->secondaryThresholds = parseThresholds(progressiveMilestoneThresholds->text());
}

void DevControlsScreen::OnBtnClicked_ScoreABTest(int val) {
    Globals::DebugABTest.set(val);
    SplashScript::DevValues();
    // Reads the flags in the globals, so it has to follow DevValues.
    UpdateABTestButtons();
    // Else leaving the panel would put the field's older value back.
    if (globals().ZQMode) rowOf("baseScorePerPixel").show();
}

void DevControlsScreen::UpdateABTestButtons() {
    // With both set the sum names no button.
    devkit::highlight(scoreABTestButtons,
                      (globals().OldColorUnlockLogic ? 1 : 0) + (globals().ZQMode ? 2 : 0));
}

void DevControlsScreen::OnBtnClicked_TimerABTest(int val) {
    auto& manager = GameDifficultyManager::Instance();
    // The type must be switched first, because progressiveSettings chooses its entry by the type
    // in force.
    manager.UpdateCurrentDifficultyType(val == -1 ? DifficultyType::None : DifficultyType::Progressive);
    DifficultySettings* settings = progressiveSettings();
    if (val == -1 || !settings) return SetDiffAB();

    const float delay = timerStep * static_cast<float>(val);
    // For example, 2 gives a delay of 120 and bands that end at 300 and 660, which the label
    // reports as "VC".
    settings->thresholds = {firstBandEnd + delay, secondBandEnd + delay};
    // Has to be stored before Init, which would otherwise show the older stored text. Init also
    // reloads the other rows, replacing anything typed but not yet stored.
    prefs().setString(thresholdsKey, thresholdsText(settings->thresholds));
    Init({});
}

void DevControlsScreen::SetDiffAB() {
    DifficultyTypeText->setText(fmt::format("Difficulty AB : {}", timerVariant()));
}

void DevControlsScreen::OnBtnClicked_Font(int val) {
    FontManager::instance->setCurrentFontIndex(val);
    UpdateFontButtons();
}

void DevControlsScreen::UpdateFontButtons() {
    // The index is read back from the manager, so the highlight follows the font actually in use.
    devkit::highlight(fontButtons, FontManager::instance->currentFontIndex());
}

void DevControlsScreen::OnBtnClicked_TogglePrefilledSequentially() {
    Prefill::setTestingMode(!Prefill::isTestingMode());
    // Reset on switching either way, so that no earlier selection carries over.
    Prefill::Instance().previouseSelectedIndex = -1;
    updatePrefillLabels();
}

void DevControlsScreen::OnBtnClicked_TogglePrefilledModule() {
    Prefill::setPrefillEnabled(!Prefill::isPrefillEnabled());
    updatePrefillLabels();
}

void DevControlsScreen::updatePrefillLabels() {
    // The label names what a press will do, not the present state: when the mode is on it says
    // "Disable".
    const auto verb = [](bool isOn) { return isOn ? "Disable" : "Enable"; };
    EnablePFSquenceText->setText(fmt::format("{} Prefilled Sequentially", verb(Prefill::isTestingMode())));
    EnablePFModuleText->setText(fmt::format("{} Prefilled Module", verb(Prefill::isPrefillEnabled())));
}

void DevControlsScreen::ResetSoundClicked() {
    // Changes only the text in the fields; the values are stored and applied on leaving the panel.
    for (const auto& [control, text] : soundDefaults) rowOf(control).input->setText(text);
}

void DevControlsScreen::OnBtnClicked_FC() {
    fcParent->setActive(true);
    // Read again at each opening, so the view shows the text stored at that moment.
    fcText->show(prefs().getString(DatabaseManager::featuresConfigKey));
}

}  // namespace pellora

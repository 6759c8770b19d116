/*
 * Lays out the tuning page and the features config page. onCreate first moves the preference
 * records into rows, and addGroup then walks those rows for one section at a time and stores the
 * control it makes in the matching row, so rows has to be filled before the first group is added.
 * Controls that stand for no preference record are added by the helper methods, whose buttons pass
 * a small number to their click handler.
 */
#include "devtools/tuning/DevControlsScreen.h"

namespace pellora {

void DevControlsScreen::onCreate() {
    // The vector returned by devPreferences lives until the loop ends and is used nowhere else, so
    // its records can be moved out instead of copied.
    for (DevPreference& value : devPreferences()) rows.push_back({std::move(value)});

    Node& list = devkit::list(devkit::page(*this, "TUNING").body());
    scrollRect = list.getInParents<ScrollView>();
    devkit::note(list, "The fields take effect when you close this page.").alignment = Anchor::Centre;
    addScoreTest(addGroup(list, TuningGroup::Scoring, "Scoring"));
    addGroup(list, TuningGroup::Sand, "Sand");
    addGroup(list, TuningGroup::Dragging, "Tray and dragging");
    addGroup(list, TuningGroup::Dealing, "Dealing");
    addProgressiveControls(addGroup(list, TuningGroup::Difficulty, "Progressive difficulty"));
    addGroup(list, TuningGroup::Bombs, "Bombs");
    addGroup(list, TuningGroup::Revive, "Continue");
    devkit::button(addGroup(list, TuningGroup::Sound, "Sound"), "reset-sound", "Reset sound")
        .onClick(this, &DevControlsScreen::ResetSoundClicked);
    addOtherSwitches(list);
    addFeaturesConfigView();
}

// Returns the section so that the caller can put more controls below the group's own rows, as the
// score test and the sound reset button do. Rows keep their order from devPreferences. A group for
// which this is not called leaves its rows with neither a toggle nor an input.
Node& DevControlsScreen::addGroup(Node& list, TuningGroup group, std::string title) {
    Node& section = devkit::section(list, std::move(title));
    for (Row& row : rows) {
        if (row.value.group != group) continue;
        if (row.value.live.kind == LiveValue::Kind::Switch) {
            row.toggle = &devkit::toggleRow(section, row.value.control, row.value.caption);
        } else {
            row.input = &devkit::inputRow(section, row.value.control, row.value.caption);
        }
    }
    return section;
}

void DevControlsScreen::addScoreTest(Node& section) {
    devkit::note(section, "Score A/B, kept over a restart");
    Node& row = devkit::buttonRow(section);
    for (const char* label : {"Standard", "Old unlocks", "Classic"}) {
        // The size before the push is the button's index: Standard gets 0, Old unlocks 1 and
        // Classic 2. The handler receives that number, so reordering the labels changes what a
        // click selects.
        const auto val = static_cast<int>(scoreABTestButtons.size());
        scoreABTestButtons.push_back(
            &devkit::button(row, fmt::format("score-ab-{}", val), label).onClick(this, [this, val] {
                OnBtnClicked_ScoreABTest(val);
            }));
    }
}

void DevControlsScreen::addProgressiveControls(Node& section) {
    progressiveThreshold = &devkit::inputRow(section, "progressiveThreshold", "Bands end at seconds");
    progressiveMilestoneThresholds =
        &devkit::inputRow(section, "progressiveMilestoneThresholds", "Bands end at milestones");
    DifficultyTypeText = &devkit::note(section, "");
    Node& row = devkit::buttonRow(section);
    // Counting starts at -1, so BL sends -1, VA 0, VB 1, VC 2 and VD 3. The lambda copies val, so
    // the increment after it does not reach buttons made earlier.
    int val = -1;
    for (const char* label : {"BL", "VA", "VB", "VC", "VD"}) {
        devkit::button(row, fmt::format("timer-{}", label), label).onClick(this, [this, val] {
            OnBtnClicked_TimerABTest(val);
        });
        ++val;
    }
}

void DevControlsScreen::addOtherSwitches(Node& list) {
    Node& pictures = devkit::section(list, "Starting pictures");
    // The chain ends in text(), so the member points at the button's caption, which can then be
    // rewritten after each click.
    EnablePFModuleText = &devkit::button(pictures, "prefill", "")
                              .onClick(this, &DevControlsScreen::OnBtnClicked_TogglePrefilledModule)
                              .text();
    EnablePFSquenceText = &devkit::button(pictures, "prefill-in-order", "")
                               .onClick(this, &DevControlsScreen::OnBtnClicked_TogglePrefilledSequentially)
                               .text();

    Node& fonts = devkit::buttonRow(devkit::section(list, "Font, from the next start"));
    for (const char* label : {"Dosis", "Quicksand"}) {
        const auto val = static_cast<int>(fontButtons.size());
        fontButtons.push_back(
            &devkit::button(fonts, fmt::format("font-{}", val), label).onClick(this, [this, val] {
                OnBtnClicked_Font(val);
            }));
    }

    devkit::button(list, "features-config", "Show the features config")
        .onClick(this, &DevControlsScreen::OnBtnClicked_FC);
}

void DevControlsScreen::addFeaturesConfigView() {
    kit::Page& page = devkit::page(*this, "FEATURES CONFIG");
    fcParent = &page.node();
    fcText = &devkit::textPane(devkit::stack(page.body()));
}

}  // namespace pellora

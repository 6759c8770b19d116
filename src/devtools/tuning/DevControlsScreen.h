#pragma once

#include <string_view>
#include <vector>

#include "devtools/DevWidgets.h"
#include "devtools/tuning/DevPreferences.h"
#include "foundation/screens/ClosableScreen.h"

namespace pellora {

/// The tuning panel. Its buttons act at once; its fields are stored and applied on the way out.
class DevControlsScreen : public ClosableScreen {
public:
    DevControlsScreen() : ClosableScreen(ScreenType::DevControlsScreen) {}

    void Init(const std::any& data) override;
    /// A field that cannot be taken holds the panel open, with nothing applied.
    void OnBtnBack() override;

    /// 0 is the usual scoring, 1 the older colour unlocks and 2 classic scoring. It lasts over a restart.
    void OnBtnClicked_ScoreABTest(int val);
    /// -1 switches the progressive difficulty off; from 0 on, each step starts its bands a minute later.
    void OnBtnClicked_TimerABTest(int val);

private:
    /// A value with its input field, or its toggle.
    struct Row {
        DevPreference value;
        InputField* input = nullptr;
        Toggle* toggle = nullptr;

        std::string text() const;
        void show() const;
    };

    void onCreate() override;
    Node& addGroup(Node& list, TuningGroup group, std::string title);
    void addScoreTest(Node& section);
    void addProgressiveControls(Node& section);
    void addOtherSwitches(Node& list);
    void addFeaturesConfigView();

    const Row& rowOf(std::string_view control) const;
    /// False, after pointing at the field, when one cannot be taken.
    bool storeAndApply();
    void storeAndApplyThresholds();

    void SetDiffAB();
    void UpdateABTestButtons();
    void UpdateFontButtons();
    void updatePrefillLabels();

    void OnBtnClicked_Font(int val);
    void OnBtnClicked_TogglePrefilledSequentially();
    void OnBtnClicked_TogglePrefilledModule();
    void ResetSoundClicked();
    void OnBtnClicked_FC();

    std::vector<Row> rows;
    ScrollView* scrollRect = nullptr;
    InputField* progressiveThreshold = nullptr;
    InputField* progressiveMilestoneThresholds = nullptr;
    std::vector<kit::ThickButton*> scoreABTestButtons;
    std::vector<kit::ThickButton*> fontButtons;
    Text* DifficultyTypeText = nullptr;
    Text* EnablePFSquenceText = nullptr;
    Text* EnablePFModuleText = nullptr;
    Node* fcParent = nullptr;
    devkit::TextPane* fcText = nullptr;
};

}  // namespace pellora

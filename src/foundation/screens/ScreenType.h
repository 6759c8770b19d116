#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace pellora {

/// Every screen and dialog that can be put on the screen stack.
enum class ScreenType {
    Settings,
    GameOverScreen,
    Loader,
    InfoDialog,
    ChoiceDialogSmallTwoBtns,
    InputDialogSmall,
    DeveloperScreen,
    ChoiceDialog,
    DeveloperInputDialog,
    ShopManager,
    VideoAd,
    ChoiceDialogSmallSingleBtn,
    InfoDialogSmall,
    AdBreakScreen,
    AdsPopup,
    GDPRScreen,
    DevDialogsTestScreen,
    PauseScreen,
    ReviveScreen,
    RateUsScreen,
    DevDBScreen,
    ReviewUsScreen,
    DevConsoleLog,
    AdFreeDialog,
    LevelUpDialog,
    DiamondsAnimScreen,
    DevControlsScreen,
    DailyBonusScreen,
    NameAndAvatarSelectionScreen,
    LeaderBoard,
    GamePlayThemeSelectorScreen,
    DevHapticControls,
    DevShapesScreen,
    WandOnboardingScreen,
};

inline constexpr int screenTypeCount = static_cast<int>(ScreenType::WandOnboardingScreen) + 1;

/// The member's name, which is also the name of the screen's node.
std::string_view screenName(ScreenType type);

/// Each type with the class by which a screen that is already in the first scene is recognised.
std::vector<std::pair<ScreenType, std::string_view>> classNameDict();

}  // namespace pellora

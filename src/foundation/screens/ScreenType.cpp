#include "foundation/screens/ScreenType.h"

#include <iterator>

namespace pellora {

std::string_view screenName(ScreenType type) {
    static constexpr std::string_view names[] = {
        "Settings",
        "GameOverScreen",
        "Loader",
        "InfoDialog",
        "ChoiceDialogSmallTwoBtns",
        "InputDialogSmall",
        "DeveloperScreen",
        "ChoiceDialog",
        "DeveloperInputDialog",
        "ShopManager",
        "VideoAd",
        "ChoiceDialogSmallSingleBtn",
        "InfoDialogSmall",
        "AdBreakScreen",
        "AdsPopup",
        "GDPRScreen",
        "DevDialogsTestScreen",
        "PauseScreen",
        "ReviveScreen",
        "RateUsScreen",
        "DevDBScreen",
        "ReviewUsScreen",
        "DevConsoleLog",
        "AdFreeDialog",
        "LevelUpDialog",
        "DiamondsAnimScreen",
        "DevControlsScreen",
        "DailyBonusScreen",
        "NameAndAvatarSelectionScreen",
        "LeaderBoard",
        "GamePlayThemeSelectorScreen",
        "DevHapticControls",
        "DevShapesScreen",
        "WandOnboardingScreen",
    };
    static_assert(std::size(names) == screenTypeCount);
    return names[static_cast<int>(type)];
}

std::string_view screenClassName(ScreenType type) {
    return type == ScreenType::LeaderBoard ? "LeaderBoardScreen" : screenName(type);
}

}  // namespace pellora

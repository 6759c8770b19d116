/*
 * Turns screen types into text, once as node names and once as the class names by which existing
 * screens are found. Both walk the enum by number, so the name table has to follow the order of
 * `ScreenType`.
 */
#include "foundation/screens/ScreenType.h"

#include <iterator>

namespace pellora {

std::string_view screenName(ScreenType type) {
    // Indexed by the enum's value: `Loader` is 2 and reads the third entry. The views point to
    // static text and stay valid.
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
    // Catches a type added without a name, but not two names in the wrong order.
    static_assert(std::size(names) == screenTypeCount);
    return names[static_cast<int>(type)];
}

std::vector<std::pair<ScreenType, std::string_view>> classNameDict() {
    std::vector<std::pair<ScreenType, std::string_view>> classes;
    for (int number = 0; number < screenTypeCount; ++number) {
        const auto type = static_cast<ScreenType>(number);
        // `LeaderBoard` is the one type whose class is named differently from its node.
        classes.emplace_back(type, type == ScreenType::LeaderBoard ? "LeaderBoardScreen" : screenName(type));
    }
    return classes;
}

}  // namespace pellora

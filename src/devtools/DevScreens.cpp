/*
 * Pairs each developer screen's class with a `ScreenType` and returns the templates in a vector
 * built afresh on every call. A further screen needs its header included here and a line that
 * gives its class and a type of its own.
 */
#include "devtools/DevScreens.h"

#include "devtools/log/ConsoleLogsScreen.h"
#include "devtools/screens/DevDBScreen.h"
#include "devtools/screens/DevDialogsTestScreen.h"
#include "devtools/screens/DevHapticControls.h"
#include "devtools/screens/DevShapesScreen.h"
#include "devtools/tuning/DevControlsScreen.h"

namespace pellora {

std::vector<PrefabClass> developerScreens() {
    return {
        fullScreen<ConsoleLogsScreen>(ScreenType::DevConsoleLog),
        fullScreen<DevControlsScreen>(ScreenType::DevControlsScreen),
        fullScreen<DevDialogsTestScreen>(ScreenType::DevDialogsTestScreen),
        fullScreen<DevDBScreen>(ScreenType::DevDBScreen),
        fullScreen<DevHapticControls>(ScreenType::DevHapticControls),
        fullScreen<DevShapesScreen>(ScreenType::DevShapesScreen),
    };
}

}  // namespace pellora

/*
 * Reads the device's safe area once at start, derives the uncovered height and the strips above
 * and below it, and logs them. Here y grows upwards: on a screen 2400 high with a safe area from
 * 60 to 2300, the strips are 100 and 60.
 */
#include "foundation/widgets/SafeAreaInfo.h"

#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "platform/device/Device.h"

namespace pellora {

void SafeAreaInfo::onStart() {
    safeArea = platform::device().safeArea;
    SafeAreaHeight = safeArea.size().y;
    UnsafeAreaHeightTop = screenSize().y - safeArea.max.y;
    UnsafeAreaHeightBottom = safeArea.min.y;
    // Rounded down to a whole pixel: a width of 1125 gives 562.
    const float middle = std::floor(screenSize().x / 2);
    SafeAreaTopPoint = {middle, safeArea.max.y};
    SafeAreaBottomPoint = {middle, safeArea.min.y};

    logInfo("Safe Area Height: {}", SafeAreaHeight);
    logInfo("Unsafe Area Height (Top): {}", UnsafeAreaHeightTop);
    logInfo("Unsafe Area Height (Bottom): {}", UnsafeAreaHeightBottom);
    logInfo("Safe Area Top Point: ({:.2f}, {:.2f})", SafeAreaTopPoint.x, SafeAreaTopPoint.y);
    logInfo("Safe Area Bottom Point: ({:.2f}, {:.2f})", SafeAreaBottomPoint.x, SafeAreaBottomPoint.y);
}

}  // namespace pellora

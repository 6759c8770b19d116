/*
 * Measures the screen's diagonal in inches and calls the device a tablet from 6.5 inches up,
 * keeping the answer for later callers.
 */
#include "foundation/widgets/DeviceTypeDetector.h"

#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "foundation/core/Singleton.h"
#include "platform/device/Device.h"

namespace pellora {

namespace {
constexpr float assumedDpi = 160;
constexpr float smallestTabletInches = 6.5f;
}  // namespace

void DeviceTypeDetector::onCreate() {
    claimInstance(instance, *this);
}

float DeviceTypeDetector::GetScreenSizeInInches() {
    const float dpi = platform::device().dpi;
    // A density of 0 counts as unknown and is replaced by 160: 480 by 640 pixels are then 3 by 4
    // inches, a diagonal of 5, and so a phone.
    return length(screenSize() / (dpi == 0 ? assumedDpi : dpi));
}

DeviceTypeDetector::DeviceCategory DeviceTypeDetector::GetDeviceType() {
    const bool tablet = GetScreenSizeInInches() >= smallestTabletInches;
    category_ = tablet ? DeviceCategory::Tablet : DeviceCategory::Phone;
    logInfo("Device Category Detected: {}", tablet ? "Tablet" : "Phone");
    return category_;
}

}  // namespace pellora

// Facts about the device that the game runs on.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace pellora::platform {

/// Gathered at the start. A test stands in for another device by changing them.
struct Device {
    std::string model;
    /// With its version: "Linux 6.1.0".
    std::string os;
    /// The same at every start on this machine, and of no use to any other program.
    std::string uniqueId;
    /// The system language's English name: "German".
    std::string language;
    /// The system locale's country as two capitals; empty if the locale names none.
    std::string countryCode;

    /// The part of the game's screen that nothing covers, in its pixels.
    Rect safeArea;
    /// Whether the game's screen has a tablet's shape.
    bool tablet = false;
    /// Of the phone or tablet that the game's screen stands for.
    float dpi = 0;

    /// Whether there is a network to try. It makes no request: it is the `online` setting.
    bool reachable() const;
};

Device& device();

/// A scripted run learns nothing of the machine but its locale.
Device describeDevice(bool scripted);

/// Such as "1.0.0". It needs no running engine.
std::string_view appVersion();

}  // namespace pellora::platform

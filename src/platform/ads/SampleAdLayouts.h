// The looks of the sample ads and of their service's dialogs. `advert` counts through the made-up
// advertisers.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Owner.h"

namespace pellora {
class Node;
class Shape;
class Text;
}  // namespace pellora

namespace pellora::platform {

/// Valid for as long as the ad's canvas is.
struct AdCountdown {
    Shape& ring;
    Text& number;

    void show(double secondsLeft, double secondsInAll) const;
};

void layOutBanner(Node& strip, int advert, Action onClick);

/// With `onClose` it is a rewarded video, which has the button "ad-close".
AdCountdown layOutFullScreenAd(Node& canvas, int advert, const Action& onClose);

/// Has the buttons "consent-accept" and "consent-decline".
void layOutConsentDialog(Node& canvas, const std::function<void(bool consent)>& onChoice);

using DebuggerRows = std::vector<std::pair<std::string, std::string>>;
void layOutDebugger(Node& canvas, const DebuggerRows& rows, Action onClose);

}  // namespace pellora::platform

// Slides whole panels, found by their names, in and out under a title banner. The game itself navigates with
// the screen stack.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace pellora {

/// An unknown panel name throws `std::invalid_argument`.
class NavigationController : public Owner {
public:
    /// Seconds.
    static constexpr float exitTime = 0.25f;
    static constexpr float enteryTime = 1;
    static constexpr float bannerRestY = 960;

    /// Optional. A text under it shows the title.
    Handle<Node> topBanner;
    std::string currentPanelName;
    std::string lastPanelName;
    std::string currentTitleText;
    std::string lastTitleText;

    /// The new panel slides over the current one, which then leaves.
    void navigateFromSide(const std::string& panelName, const std::string& titleText);
    /// The current panel leaves, then the new one rises from below.
    void navigateTo(const std::string& panelName, const std::string& titleText,
                    float topBannerPos = bannerRestY);
    /// Like `navigateTo`, but the very first panel is simply put in place.
    void overlayPanelToNavigate(const std::string& panelName, const std::string& topBannerTitle);

    // These leave the current panel where it is.

    static void BringOnTop(const std::string& panelName);
    static void BringOnTop(const std::string& panelName, float time, float yPos = 0);
    static void RemoveFromTop(const std::string& panelName, float time = exitTime);

private:
    void makeCurrent(const std::string& panelName, const std::string& titleText);
    void moveLastPanelOut();
    void moveNewCurrentPanelIn();
    void hideBanner() const;
    void showTitle() const;

    float topBannerFinalPosition = 0;
    bool firstPanel = true;
};

}  // namespace pellora

#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/screens/IScreen.h"

namespace pellora {

class Image;
class Shape;
class Text;

/// The offer to go on, for gems or a video, when the sand has reached the line. It runs out after seven
/// seconds; a visit to the shop or a video stops that clock for good.
class ReviveScreen : public Component, public IScreen {
public:
    void Init(const std::any& data) override;
    void CleanUp() override;
    void OnBtnBack() override;

private:
    static constexpr float continueTime = 7;

    void onCreate() override;
    void onUpdate() override;
    void onFocus(bool focused) override;
    void onDisable() override { dimming_.cancelAll(); }

    void showDialog();
    void setVideoBtnStatus();
    void initTimer();
    void showSecondsLeft(int seconds);
    void fadeBackground(float from, float to, float seconds, float delay = 0);
    void holdCountdown();

    void onBtnPurchaseClick();
    void onBtnVideoAdClick();
    void onVideoAdPop(bool isGiveReward);
    void revive(const std::string& analyticsEvent, const std::string& attributionEvent);
    /// Gives up.
    void pop();

    Image* bgImg = nullptr;
    Node* dialog = nullptr;
    Node* btnVideoAd = nullptr;
    Text* continueTimerText = nullptr;
    Shape* continueCircle = nullptr;
    Text* reviveGemsText = nullptr;

    /// True to go on.
    Event<bool> OnSweep;
    /// Seconds left, and the number that shows for them.
    float continueTimer = 0;
    int shownSeconds_ = 0;
    bool isTimerRunning = false;
    bool isPaused = false;
    /// The player has left for the shop or a video.
    bool isShopOpen = false;
    Scope opening_;
    Scope dimming_;
};

}  // namespace pellora

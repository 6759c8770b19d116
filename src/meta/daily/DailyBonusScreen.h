// The daily bonus: today's gems, doubled for a video, and the month's gifts. It opens over the home screen,
// whose gem counter the rewards fly to.
#pragma once

#include <array>
#include <string>

#include "engine/time/Sequence.h"
#include "foundation/screens/ClosableScreen.h"
#include "foundation/screens/ScreensManager.h"
#include "meta/daily/DailyBonusItem.h"
#include "meta/daily/DailyBonusScreenData.h"
#include "meta/daily/DailyCalendar.h"

namespace pellora {

class AudioSource;

/// A claim is saved with its gems at once; everything after that is only show, and may be cut short.
class DailyBonusScreen : public ClosableScreen {
public:
    DailyBonusScreen() : ClosableScreen(ScreenType::DailyBonusScreen) {}

    void Init(const std::any& data) override;
    void CleanUp() override;
    void OnBtnBack() override;

private:
    enum class DailyRewardState { Available, Unavailable, FreeClaimed, ClaimedRv, ClaimedMonthly };

    // The layout.

    void onCreate() override;
    void buildMonth();
    void buildStreak();
    void buildButtons();

    // Showing the calendar.

    void setScreenSize() const;
    void popUp(bool isAnimOff) const;
    void loadDailyReward();
    void initScreen(bool status);
    void initTopBarReward();
    void set2xClaimBtn() const;
    void checkAndRunTimer(bool status);
    Sequence updateRemainingTime();
    void test();
    static void report(const std::string& what, const std::string& value1, const std::string& value2);

    // Claiming.

    /// Clicks and shuts out further claims until the next reload. False while one is under way.
    bool beginClaim();
    void onBtnClaimClick_main();
    void onBtnClaim2xClick();
    void onVideoAdPop(bool status);
    void onBtnClaimClick_top();
    void runRewardAnim_main(int rewardQty);
    void openChest(const DailyBonusItem_main& cell);
    Sequence openGift(DailyReward gift);
    /// Then reloads, `reloadDelay` seconds after they have arrived.
    void flyGems(Node& source, int gems, bool showsAmount, float reloadDelay);

    /// From the first claim on, the home screen's gem counter shows in front of the dialog.
    void setUserCoinsUI() { isset = true; }
    void onLateUpdate() override;
    static void liftGemCounter(bool lifted);

    Node* dialog = nullptr;
    Node* testBtn = nullptr;
    Button* btnClaim = nullptr;
    Button* btnClaim2x = nullptr;
    Text* timerText = nullptr;
    Text* topDayText = nullptr;
    Shape* barFillImage = nullptr;
    std::array<DailyBonusItem_main*, DailyCalendar::streakDays> mainItems{};
    std::array<DailyBonusItem_main*, DailyCalendar::giftCount> monthlyItems{};
    /// The glow behind the offered gift.
    Node* topParticle = nullptr;
    Image* topParticlesAnimRect = nullptr;
    Text* topAnimText = nullptr;
    Image* lastMainDRAnimRect = nullptr;
    AudioSource* topGiftAudioSource = nullptr;
    AudioSource* mainGiftAudioSource = nullptr;

    DailyCalendar calendar;
    DailyRewardState dailyRewardStatus = DailyRewardState::Available;
    bool isClaiming = false;
    bool isset = false;
    /// The countdown and the steps of a claim. A reload or a close ends them.
    Scope running;
};

inline std::vector<PrefabClass> dailyBonusScreens() {
    return {smallScreen<DailyBonusScreen>(ScreenType::DailyBonusScreen)};
}

}  // namespace pellora

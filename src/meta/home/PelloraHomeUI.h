// The home screen: the best score, the gem balance, and the ways into the game and every other feature.
#pragma once

#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"

namespace pellora {

class BottomBarAnimated;
class Image;
class Text;

class PelloraHomeUI : public Component {
public:
    static inline Handle<PelloraHomeUI> Instance;

    /// `background` fills the screen behind the panel. The bar is a sibling of this node and of the screens.
    PelloraHomeUI(Image& background, BottomBarAnimated& bar);

    /// Where rewarded gems fly to, and the counter beside it.
    Node* gemIcon = nullptr;
    Text* gemsText = nullptr;

    /// Refreshes the labels and the daily-bonus badge from the profile.
    void UpdateTexts();
    /// Shows the ad-free offer exactly while the player is not ad-free. Runs whenever the panel is shown.
    void UpdateAdFreeButton();
    /// Puts the parts where they are at that share of the way in.
    void pose(float shown) const;

    void OnBtnPlayClick();
    void OnBtnSettingsClick();
    void OnBtnDailyRewardClick();
    void OnBtnLeaderboardClick();
    void onBtnAdFreeClick();
    void onBtnShopClick();
    void onVideoAdBtnClick();
    void onBtnShareClick();

    void ShowQuitPopUp();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void buildLayout();
    void buildTopBar();
    void buildScoreCard();
    void buildButtons();

    void Init();
    void chooseBackground();
    void VideoAdPop(bool isRewardGiven);
    void onScreenPop();
    void onVideoAdLoadedEvent();
    void OnQuitPop() { IsShown = false; }
    static void onQuitConfirmation();

    Handle<Image> backGroundImage;
    std::vector<Sprite> backgroundOptions;
    Handle<BottomBarAnimated> bottomBarAnimated;
    Node* topBar = nullptr;
    Node* middle = nullptr;
    Text* bestScoreText = nullptr;
    Text* bestScoreCenterText = nullptr;
    Text* nextMileStoneText = nullptr;
    Text* videoAdRewardText = nullptr;
    Node* btnAdFree = nullptr;
    Node* btnVideoAd = nullptr;
    Node* playImage = nullptr;
    Handle<Node> dailyRewardBtnNoti;
    /// The quit question is open.
    bool IsShown = false;
};

}  // namespace pellora

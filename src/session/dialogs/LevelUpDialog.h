#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/screens/IScreen.h"

namespace pellora {

class Graphic;
class MultiplierBar;
class Text;
struct LevelUpDialogData;

/// Celebrates a score milestone or a new colour, and offers a few gems, or a multiple of them for a video.
/// It only reports what was won; its opener pays.
class LevelUpDialog : public Component, public IScreen {
public:
    static constexpr int baseRewardValue = 5;

    void Init(const std::any& data) override;
    void CleanUp() override;
    /// Leaves without a reward.
    void OnBtnBack() override;

    /// Closes with the multiplied reward.
    void OnRewardGiven();

private:
    void onCreate() override;
    void onLateUpdate() override;

    void buildScoreLayout(Node& stage);
    void buildColorLayout(Node& stage);
    void showAchievement(const LevelUpDialogData& record);
    /// Reads the needle into `rewardValue` and the Claim button.
    void getRewardValue();

    void OnBtnContinueClick();
    void OnClaimBtnClick();
    void onVideoAdPop(bool isGiveReward);
    void OnPopDialog(int finalRewardValue);

    Node* dialog = nullptr;
    Node* rays = nullptr;
    Node* scoreLayout = nullptr;
    Node* colorLayout = nullptr;
    Text* appriciativeText = nullptr;
    Text* scoreText = nullptr;
    Graphic* colorDuneImage = nullptr;
    Text* rewardText = nullptr;
    Text* claimText = nullptr;
    MultiplierBar* bar = nullptr;

    Event<int> OnPop;
    /// What a video would pay.
    int rewardValue = 0;
    /// The needle swings and the Claim button follows it.
    bool updateXText = false;
    /// From a press of Claim until its video has answered.
    bool isClaiming = false;
    Scope opening_;
};

}  // namespace pellora

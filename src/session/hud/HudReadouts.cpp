// What the HUD shows.
#include "board/progress/MilestoneManager.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Camera.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/state/Globals.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "services/profile/CurrentProfile.h"
#include "session/SandGameUIManager.h"
#include "session/feedback/ScoreAnim.h"

namespace pellora {

namespace {
constexpr float barFillSeconds = 0.2f;

/// How far `score` has come from one milestone to the next, 0..1.
float progressBetween(int score, int previous, int target) {
    // Milestones that coincide would divide by zero, and reversed ones would turn the bar around,
    // so both show it full.
    if (target <= previous) return 1;
    // A score of 1500 between 1000 and 3000 gives 500 / 2000 = 0.25.
    const auto start = static_cast<float>(previous);
    return clamp01((static_cast<float>(score) - start) / (static_cast<float>(target) - start));
}
}  // namespace

// Rewrites the read-outs from the profile, the prices and the milestones, and keeps no state of
// its own beyond the bar's fill. The score goes to both the bar and the classic box, whichever is
// on show.
void SandGameUIManager::UpdateHUD() const {
    videoAdRewardText->setText(fmt::format("+{}", appManager().getRewardsCount(RewardTypes::VIDEOAD)));
    bombPrice->setText(std::to_string(globals().bombPowerUpCost));
    wandPrice->setText(std::to_string(globals().hammerPowerUpCost));

    const UserProfile& profile = currentProfile();
    bestScoreText->setText(grouped(profile.maxScore));
    gemsText->setText(grouped(profile.currency));
    score_barText->setText(grouped(profile.score()));
    scoreSecondary->setText(grouped(profile.score()));

    const int previous = MilestoneManager::Instance().GetPreviousMilestone();
    const int target = MilestoneManager::Instance().GetTargetMilestone();
    score->setText(AppManager::FormatScore(previous));
    targetMilestoneScore->setText(AppManager::FormatScore(target));

    // Past a milestone the bar fills again from empty, rather than running backwards.
    const float to = progressBetween(profile.score(), previous, target);
    // With 0.4 on show and 0.6 to reach, the fill runs on from 0.4. With 0.9 on show and 0.1 to
    // reach, it starts at 0.
    const float shown = milestoneProgressBarImage->fillAmount;
    AnimateImageFill(shown > to ? 0 : shown, to);
}

void SandGameUIManager::AnimateImageFill(float from, float to) const {
    Shape& bar = *milestoneProgressBarImage;
    bar.fillAmount = from;
    // Two fills at once would both write `fillAmount`, so the one under way has to go first.
    tween::cancel(bar);
    // A rounding error past the end would read as a milestone passed.
    tween::value(bar, from, to, barFillSeconds,
                 [&bar, to](float fill) { bar.fillAmount = std::min(fill, to); });
}

void SandGameUIManager::UpdateVideoAdBtn() const {
    videoBtn->setActive(AdsManager::instance().isRewardedVideoAvailable());
}

// Each call builds a popup of its own under `scoreAnimParent`, so scores in quick succession do
// not overwrite each other.
void SandGameUIManager::ShowScoreAndComboAnim(int points, int comboCount, Color color,
                                              float heightIncreaseRatio, Vec2 pos) {
    ScoreAnim& popup = buildScoreAnim(*scoreAnimParent);
    popup.Init(points, comboCount, color, heightIncreaseRatio, pos, drawPraiseIndex(comboCount));
    // A piece dropped high scores high, and its points must not rise out over the board's frame.
    const float topRowCentre = camera().worldToScreen(board->GetTilePosition(board->cells.rows() - 1, 0)).y;
    popup.keepBelow(topRowCentre);
}

// Returns an index into `ScoreAnim::praiseStrings`, which is 0 for a combo of one or less. On
// multiples of `praiseEvery` it draws until the index differs from the last one remembered, which
// takes at least two strings to end. Other combos are neither compared nor remembered.
int SandGameUIManager::drawPraiseIndex(int comboCount) {
    if (comboCount <= 1) return 0;

    const auto draw = [] { return decorRng().range(0, static_cast<int>(ScoreAnim::praiseStrings.size())); };
    int index = draw();
    if (comboCount % ScoreAnim::praiseEvery == 0) {
        while (index == prevPriaseStringIndex) index = draw();
        prevPriaseStringIndex = index;
    }
    return index;
}

// Sets what the gem animations share: the icon they fly to, the text of the balance and the
// amount. `showFlyingGems` adds its own flags.
DiamondsAnimScreenData SandGameUIManager::gemAnimation(int gems, Action onPop) const {
    DiamondsAnimScreenData animation;
    animation.destination = gemIcon;
    animation.targetText = gemsText;
    animation.coinsAdded = gems;
    animation.onPop = std::move(onPop);
    return animation;
}

}  // namespace pellora

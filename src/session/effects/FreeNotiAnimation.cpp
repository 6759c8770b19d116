/*
 * Swings a badge to and fro along a parabola and tilts it, after a check that a video and the
 * internet are there. Each swing is a move and a rotation side by side, and the end of the
 * rotation starts the next swing the other way, until the tweens are cancelled.
 */
#include "session/effects/FreeNotiAnimation.h"

#include "engine/time/BezierPath.h"
#include "engine/time/Tween.h"
#include "foundation/util/Utillites.h"
#include "services/ads/AdsManager.h"

namespace pellora {

namespace {
constexpr Vec2 swingOrigin{0, -10};
constexpr int swingPoints = 16;
constexpr float pointsPerUnit = 3;
}  // namespace

bool FreeNotiAnimation::checkVideoAdAndShowFree() {
    if (AdsManager::instance().isRewardedVideoAvailable() && Utillites::isInternetAvailable())
        return runNotiAnim();
    stopAnim();
    return false;
}

bool FreeNotiAnimation::runNotiAnim() {
    if (isAnimRunning) return true;
    isAnimRunning = true;
    // Saved for `stopAnim`. The check above keeps a second call from saving a tilted rotation
    // instead.
    freeOrgRotation = freeRect->setActive(true).rotation;
    startAnim();
    return true;
}

void FreeNotiAnimation::startAnim() {
    if (swing_.pointsPositive.empty()) swing_ = setPoints(swingOrigin, swingPoints, pointsPerUnit);
    freeRect->setLocalPosition(swing_.pointsPositive.front());
    runAnim(true);
}

void FreeNotiAnimation::runAnim(bool positive) {
    const BezierPath path(positive ? swing_.pointsPositive : swing_.pointsNegative);
    Node& badge = *freeRect;
    tween::progress(badge, timeMove, [&badge, path](float t) { badge.setLocalPosition(path.at(t)); });
    // By default the move ends 0.1 seconds earlier, so it is over before the next swing moves the
    // badge.
    tween::rotate(badge, positive ? angle : -angle, timeRotation).onComplete(this, [this, positive] {
        runAnim(!positive);
    });
}

void FreeNotiAnimation::stopAnim() {
    if (isAnimRunning) {
        isAnimRunning = false;
        tween::cancel(*freeRect);
        freeRect->rotation = freeOrgRotation;
        freeRect->setLocalPosition({0, 0});
    }
    freeRect->setActive(false);
}

void FreeNotiAnimation::onDestroy() {
    if (freeRect) tween::cancel(*freeRect);
}

}  // namespace pellora

/*
 * Asks for a rewarded video, keeps the music off meanwhile and passes the outcome to the opener.
 * showVideoAd starts two sequences, the request and a time limit; the answer arrives in
 * videoAdCallBack. Success, error, time-out and back all lead to pop, which raises OnPop before
 * CleanUp can drop the listener.
 */
#include "meta/rewards/VideoAd.h"

#include "engine/core/Strings.h"
#include "foundation/core/EventBusManager.h"
#include "foundation/dialogs/Messages.h"
#include "foundation/screens/ScreenData.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "services/ads/AdsManager.h"

namespace pellora {

namespace {
constexpr float requestDelay = 0.5f;
// Counts from the opening and not from the request, which leaves the video 7.5 seconds to start.
constexpr float timeLimit = 8;
/// The error dialog slides in before the overlay under it goes.
constexpr float errorSlideSeconds = 0.2f;

void setMusic(bool on) {
    globals().gameSettings.music = on;
    EventBusManager::publishEvent(EvtType::MusicSettingChange);
}
}  // namespace

void VideoAd::Init(const std::any& data) {
    const auto* record = unpackRecord<VideoAdData>(data);
    if (!record) return;
    // An opener that is still waiting may hold its dialog until it hears.
    OnPop.raise(false);
    CleanUp();
    request_.cancelAll();
    OnPop.add(this, record->onPop);
    adPlacement = record->adPlacement;
    showVideoAd();
}

void VideoAd::CleanUp() {
    OnPop.clear();
    timers_.cancelAll();
    waitingForResp = false;
    restoreMusic();
}

void VideoAd::resetVariables() {
    isVideoStarted = isVideoFinished = isVideoCompleted = showVideoInfoPanelOnTop = false;
}

void VideoAd::showVideoAd() {
    resetVariables();
    // Read after CleanUp has put the music back, so this is the player's own setting and not a
    // switch left off by a video.
    musicStatus = globals().gameSettings.music;
    showWait(ownedBy(timers_, [this] { onLoaderPop(); }));
    startSequence(timers_, waitSomeTime());
    startSequence(timers_, videoStartTimeout());
}

Sequence VideoAd::waitSomeTime() {
    co_await gameSeconds(requestDelay);
    logInfo("Music status waitSomeTime : {}", truthText(musicStatus));
    isMuted = true;
    setMusic(false);
    // Set before the request, since an answer that came during the call would otherwise be
    // ignored.
    waitingForResp = true;
    AdsManager::instance().showRewardBaseAd(
        request_, [this](int status) { videoAdCallBack(status); }, adPlacement);
}

Sequence VideoAd::videoStartTimeout() {
    co_await gameSeconds(timeLimit);
    if (isVideoStarted || !waitingForResp) co_return;
    showVideoInfoPanelOnTop = true;
    showVideoError();
}

void VideoAd::videoAdCallBack(int status) {
    if (uiGlobals().isDeveloperUser) logInfo("videoAdCallBack() status: {}", status);
    isVideoStarted = true;
    if (status == Constants::VideoPlayStarts) {
        if (std::exchange(showVideoInfoPanelOnTop, false)) screens().popScreen(ScreenType::InfoDialog);
        return;
    }
    isVideoFinished = true;
    // After the close an answer is noted but must not pop again or change the result the opener
    // was given.
    if (!waitingForResp) return;
    if (status == Constants::VideoClosedBeforePlay || status == Constants::Failure) return showVideoError();
    isVideoCompleted = status == Constants::Success;
    pop();
}

void VideoAd::showVideoError() {
    restoreMusic();
    // The player may dismiss the error before the 0.2 seconds are over; then this pops, and
    // otherwise waitToAnimationEnd does. waitingForResp keeps a dismissal after the close from
    // popping twice.
    const auto onErrorClosed = [this] {
        showVideoInfoPanelOnTop = false;
        if (waitingForResp) pop();
    };
    showInfo("VIDEO AD", "Video is unavailable at the momemt.\nPlease retry later.", Anchor::Bottom,
             ownedBy(request_, onErrorClosed));
    startSequence(timers_, waitToAnimationEnd());
}

Sequence VideoAd::waitToAnimationEnd() {
    co_await gameSeconds(errorSlideSeconds);
    pop();
}

Sequence VideoAd::soundSettingRestore() {
    while (!isVideoFinished) co_await gameSeconds(1);
    restoreMusic();
}

void VideoAd::OnBtnBack() {
    playClick();
    pop();
}

void VideoAd::pop() {
    hideWait();
    restoreMusic();
    OnPop.raise(isVideoCompleted);
    screens().popScreen(ScreenType::VideoAd);
}

// Lowering isMuted makes further calls do nothing, so CleanUp, pop and the error can all call
// this, and musicStatus is written back just once.
void VideoAd::restoreMusic() {
    if (!std::exchange(isMuted, false)) return;
    logInfo("Music status : {}", truthText(musicStatus));
    setMusic(musicStatus);
}

}  // namespace pellora

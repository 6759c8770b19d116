#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"
#include "foundation/screens/IScreen.h"

namespace pellora {

/// Shows a rewarded video behind the wait overlay, with the music off, and tells its opener once whether the
/// reward was earned. It has no look of its own and grants nothing.
class VideoAd : public Component, public IScreen {
public:
    void Init(const std::any& data) override;
    void CleanUp() override;
    void OnBtnBack() override;

    /// The ad layer's answer: a status of `Constants`.
    void videoAdCallBack(int status);
    /// Stands in for that answer.
    void testCase(int state) { videoAdCallBack(state); }
    /// Waits for the video's end, then restores the music.
    Sequence soundSettingRestore();

private:
    void resetVariables();
    void showVideoAd();
    Sequence waitSomeTime();
    Sequence videoStartTimeout();
    Sequence waitToAnimationEnd();
    void showVideoError();
    void onLoaderPop() { pop(); }
    void pop();
    void restoreMusic();

    Event<bool> OnPop;
    std::string adPlacement;
    /// The player's music switch, while the video has it off.
    bool musicStatus = false;
    bool isMuted = false;
    /// Some answer has come.
    bool isVideoStarted = false;
    bool isVideoFinished = false;
    /// The reward was earned.
    bool isVideoCompleted = false;
    /// From the request until the screen closes.
    bool waitingForResp = false;
    /// The error of a time-out is showing; a video that starts after all takes it down.
    bool showVideoInfoPanelOnTop = false;
    /// Ends with the close.
    Scope timers_;
    /// Ends with the next opening, since an answer may come after the close.
    Scope request_;
};

}  // namespace pellora

#pragma once

#include "session/effects/FrameTween.h"

namespace pellora {

/// A burst of stars that shows its node while it plays. `stayActive` says whether the node stays shown.
class SprAnimController : public Component {
public:
    /// With `playAtOnce` it plays when it is first enabled.
    SprAnimController(Image& image, Frames pictures, bool playAtOnce = false)
        : starImg(image), starSpr(std::move(pictures)), playonEnable(playAtOnce) {}

    /// These two do nothing while one of them runs. The first lasts `frameCounter` frames of the game, the
    /// second `frameMultipler` for each picture.
    void PlayAnim(int frameCounter, bool stayActive);
    void PlayAnim(float frameMultipler, float delay, bool stayActive);
    /// Like the second, whatever is running.
    void PlayAnim(float delay, bool stayActive, float frameCounterMultiplayer);
    void StopAnim();

private:
    void onEnable() override;
    void onDisable() override;
    void run(float seconds, bool stayActive, bool isGuarded);
    void runLater(float delay, float framesPerPicture, bool stayActive, bool isGuarded);

    Handle<Image> starImg;
    Frames starSpr;
    bool playonEnable;
    bool isAnimating = false;
};

}  // namespace pellora

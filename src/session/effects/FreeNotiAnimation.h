#pragma once

#include "engine/scene/Node.h"
#include "session/effects/Parabola.h"

namespace pellora {

/// A badge that swings and tilts while there is a video to watch.
class FreeNotiAnimation : public Component {
public:
    explicit FreeNotiAnimation(Node& badge) : freeRect(badge) {}

    /// Seconds for one swing, and degrees at its end.
    float timeRotation = 1.4f;
    float timeMove = 1.3f;
    float angle = 15;

    /// Runs the badge if a video can be watched, else hides it. Both return whether it runs.
    bool checkVideoAdAndShowFree();
    bool runNotiAnim();
    void stopAnim();

private:
    void onDestroy() override;
    void startAnim();
    /// One swing, which starts the next.
    void runAnim(bool positive);

    Handle<Node> freeRect;
    bool isAnimRunning = false;
    float freeOrgRotation = 0;
    ParabolaPoints swing_;
};

}  // namespace pellora

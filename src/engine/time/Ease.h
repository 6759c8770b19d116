#pragma once

namespace pellora {

/// A curve from progress 0..1 to the share of the way covered, which may overshoot.
struct Ease {
    enum Curve {
        Linear,
        InSine,
        OutSine,
        InOutSine,
        InQuad,
        OutQuad,
        InOutQuad,
        InQuart,
        OutQuart,
        InOutQuart,
        InBack,
        OutBack,
        InOutBack,
        InElastic,
        OutElastic,
        /// Swings towards the target and dies away where it began.
        Punch,
    };

    constexpr Ease(Curve curve = Linear, float overshoot = 1, float period = 0.3f)
        : curve(curve), overshoot(overshoot), period(period) {}

    float operator()(float t) const;

    Curve curve;
    /// Back and elastic curves: 1 is the usual swing past the end, 0 none.
    float overshoot;
    /// Elastic curves: the length of one swing, as a share of the duration.
    float period;
};

}  // namespace pellora

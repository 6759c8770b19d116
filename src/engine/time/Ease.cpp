/*
 * Maps progress to eased progress. Most curves are written as their "in" form, which starts
 * slowly; `out` and `inOut` derive the others by mirroring it. The ends are settled before any
 * formula runs.
 */
#include "engine/time/Ease.h"

#include <cmath>
#include <numbers>

namespace pellora {

namespace {
constexpr float pi = std::numbers::pi_v<float>;

template <class In>
float out(In in, float t) {
    // Plays the curve backwards and upside down: quad at 0.25 gives 1 - 0.75² = 0.4375.
    return 1 - in(1 - t);
}

template <class In>
float inOut(In in, float t) {
    // Two half-size copies that meet at 0.5: quad at 0.75 gives 1 - 0.5² / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
}  // namespace

float Ease::operator()(float t) const {
    // Exact ends matter, as the elastic formula is not quite 0 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return curve == Punch ? 0.0f : 1.0f;

    const auto sine = [](float x) { return 1 - std::cos(x * pi / 2); };
    const auto quad = [](float x) { return x * x; };
    const auto quart = [](float x) { return x * x * x * x; };
    // Dips below 0 by about 0.1 at an overshoot of 1; an overshoot of 0 leaves plain x³.
    const auto back = [pull = 1.70158f * overshoot](float x) { return x * x * ((pull + 1) * x - pull); };
    const auto elastic = [this](float x) {
        const float left = 1 - x;
        // The cosine is 0 at a quarter period from the end, so scaling beyond that point causes no
        // jump.
        const float swing = std::exp2(-10 * left) * std::cos(2 * pi * left / period);
        // The quarter swing next to the far end is the journey itself; only the rest is overshoot.
        return left < period / 4 ? swing : swing * overshoot;
    };

    switch (curve) {
        case Linear: return t;
        case InSine: return sine(t);
        case OutSine: return out(sine, t);
        case InOutSine: return inOut(sine, t);
        case InQuad: return quad(t);
        case OutQuad: return out(quad, t);
        case InOutQuad: return inOut(quad, t);
        case InQuart: return quart(t);
        case OutQuart: return out(quart, t);
        case InOutQuart: return inOut(quart, t);
        case InBack: return back(t);
        case OutBack: return out(back, t);
        case InOutBack: return inOut(back, t);
        case InElastic: return elastic(t);
        case OutElastic: return out(elastic, t);
        // Five half swings under a falling envelope; the first reaches about 0.81 at t = 0.1.
        case Punch: return std::sin(t * 5 * pi) * (1 - t) * (1 - t);
    }
    return t;
}

}  // namespace pellora

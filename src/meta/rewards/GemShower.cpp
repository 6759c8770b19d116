/*
 * Plays the long gem show on one timeline, defined once in onCreate and started anew by each play.
 * The tracks read the end point through this while they run, so play sets it and the text before
 * it starts the animator. The small gems are moved by fly, one track for each.
 */
#include "meta/rewards/GemShower.h"

#include "engine/gfx/Particles.h"
#include "engine/kit/Kit.h"
#include "engine/time/Animator.h"
#include "engine/time/BezierPath.h"
#include "meta/rewards/GemPaths.h"

namespace pellora {

namespace {
constexpr Vec2 prizePosition{0, 120};
constexpr float dimmingAlpha = 0.7f;
constexpr float gemSize = 120;
constexpr float landedGemScale = 0.55f;
constexpr float fanSpread = 520;
constexpr int sparksAtBreak = 24;
constexpr int sparksPerLanding = 3;

// Seconds.
constexpr float riseSeconds = 0.45f;
constexpr float breakTime = 1.65f;
constexpr float breakSeconds = 0.3f;
constexpr float flightSeconds = 0.75f;
// The first gem lands at 1.65 + 0.75 = 2.4 seconds; the eighth starts 0.42 later and lands at
// 2.82, before DiamondsAnimScreen closes at 3.
constexpr float gemInterval = 0.06f;
}  // namespace

Particles& gemSparks(Node& parent) {
    return parent.addChild("sparks").add<Particles>(ParticleStyle{
        .sprite = Sprite::art("board/spark"),
        .lifetime = {0.35f, 0.7f},
        .speed = {150, 520},
        .drag = 3,
        .size = {22, 46},
        .endScale = 0.3f,
        .palette = {kit::colors::text, kit::colors::cyan},
    });
}

void GemShower::onCreate() {
    dimming_ = &node().addChild("dimming").stretch().add<Image>(kit::colors::scrim);
    // Parent of the rays, the large gem and the count, so one scale makes all three grow and
    // vanish together.
    prize_ = &node().addChild("prize").at(prizePosition.x, prizePosition.y);
    rays_ = &kit::picture(*prize_, "rewards/rays", 820).node();
    kit::picture(*prize_, "gem", 320);
    GemsRecieveAnimCount = &kit::label(*prize_, "", 160);
    GemsRecieveAnimCount->node().at(0, -260);
    for (Node*& gem : gems_) gem = &kit::picture(node(), "gem", gemSize).node();
    sparks_ = &gemSparks(node());
    animator_ = &node().add<Animator>();
    defineTimeline();
}

void GemShower::defineTimeline() {
    Timeline& show = animator_->define("Start");
    // Each track runs from 0 to 1 over its own span. The dimming comes in within 0.225 seconds and
    // goes out from 1.95 to 2.325.
    show.track(0, riseSeconds / 2, Ease::Linear, [this](float t) { dimming_->color.a = t * dimmingAlpha; })
        .track(0, riseSeconds, Ease::OutBack, [this](float t) { prize_->scale = Vec2(t); })
        .track(0, breakTime + breakSeconds, Ease::Linear, [this](float t) { rays_->rotation = -60 * t; })
        .then(breakTime, breakSeconds, Ease::InBack, [this](float t) { prize_->scale = Vec2(1 - t); })
        .then(breakTime + breakSeconds, flightSeconds / 2, Ease::Linear,
              [this](float t) { dimming_->color.a = (1 - t) * dimmingAlpha; })
        .event(breakTime, [this] { sparks_->burst(sparksAtBreak, prizePosition); });

    for (int index = 0; index < std::ssize(gems_); ++index) {
        const float start = breakTime + gemInterval * static_cast<float>(index);
        show.track(start, flightSeconds, Ease::InSine, [this, index](float t) { fly(index, t); })
            .event(start + flightSeconds, [this] { sparks_->burst(sparksPerLanding, Anim2EndPoint); });
    }
}

void GemShower::fly(int index, float share) {
    constexpr float landed = 0.999f;
    // Hides the gem at both ends of its flight, so none waits in view before its start or lies on
    // the counter afterwards.
    Node& gem = gems_[index]->setActive(share > 0 && share < landed);
    if (!gem.activeSelf()) return;
    const int count = static_cast<int>(gems_.size());
    // Worked out anew at each call, because the end point changes from one play to the next while
    // the timeline stays.
    gem.setLocalPosition(
        BezierPath(fanPath(prizePosition, Anim2EndPoint, index, count, fanSpread)).at(share));
    gem.scale = Vec2(mix(1.0f, landedGemScale, share));
}

void GemShower::play(int count, Vec2 destination) {
    Anim2EndPoint = node().worldTransform().inverse().apply(destination);
    GemsRecieveAnimCount->setText(fmt::format("+ {}", count));
    animator_->play("Start");
}

}  // namespace pellora

// The wand's swing and its burst.
#include <fmt/core.h>

#include "board/wand/WandLayout.h"
#include "engine/core/AppLocal.h"
#include "engine/gfx/Particles.h"
#include "engine/kit/Kit.h"

namespace pellora {

namespace {
constexpr float wandSize = 280;
/// From the star to the grip, about which the wand swings.
constexpr Vec2 gripOffset{165, -165};
/// From the grip to the middle of the picture.
constexpr Vec2 pictureOffset{-105, 105};
// The pose at the top of the swing. The strike ends at 0 degrees, the pose in which the wand
// appears.
constexpr float raisedDegrees = -55;
// Seconds after the cast. The wand's sound starts with the strike.
constexpr float appearSeconds = 0.3f;
// Also the end of the raise, which fills the time from 0.3 to 0.8 s, so a later strike makes for a
// slower raise.
constexpr float strikeStart = 0.8f;
constexpr float strikeEnd = 0.95f;

constexpr float sparksPerSecond = 45;

// The drawing's box is 200 units wide, so one unit in `burstSvg` covers 3.6 here: a spark 90 units
// out is 324 from the centre.
constexpr float burstSize = 720;
constexpr float burstSeconds = 1.2f;
constexpr int burstFrameCount = 36;
// The angles use whole-number division: 18 sparks stand exactly 20 degrees apart, while a count
// that does not divide 360 would space them unevenly.
constexpr int burstSparkCount = 18;

ParticleStyle sparkStyle() {
    ParticleStyle style;
    style.sprite = Sprite::art("board/spark");
    style.lifetime = {0.3f, 0.6f};
    style.speed = {120, 300};
    style.size = {24, 52};
    style.endScale = 0.3f;
    style.palette = {kit::colors::gold, kit::colors::pink, kit::colors::text};
    return style;
}

/// The burst at progress `t` in a box from -100 to 100: a flash, a ring that thins, and flying sparks.
std::string burstSvg(float t) {
    // `reach` runs from 0 to 1, fast at first, and drives distances and radii; `left` falls evenly
    // from 1 to 0 and drives what shrinks.
    const float reach = Ease(Ease::OutQuart)(t);
    const float left = 1 - t;
    std::string svg = R"(<svg width="200" height="200" viewBox="-100 -100 200 200">)";
    // The flash is gone at t = 0.25, long before its radius has grown from 10 to 60.
    svg += fmt::format(R"(<circle r="{:.2f}" fill="#FFF" opacity="{:.3f}"/>)", 10 + 50 * reach,
                       clamp01(1 - 4 * t));
    // The ring stays opaque until t = 0.25 and vanishes at 0.75. Its width falls with the square
    // of `left`: 9 at the start, 2.25 halfway.
    svg += fmt::format(R"(<circle r="{:.2f}" fill="none" stroke="#FFD23F" stroke-width="{:.2f}" )"
                       R"(opacity="{:.3f}"/>)",
                       10 + 62 * reach, 9 * left * left, clamp01(1.5f - 2 * t));

    constexpr const char* tints[] = {"#FFF", "#FFD23F", "#FF9ED2"};
    for (int spark = 0; spark < burstSparkCount; ++spark) {
        const bool outer = spark % 2 == 0;
        // SVG applies the transforms from right to left: a spark is scaled, spun about its own
        // centre, moved outwards and only then turned to its direction. Swapping the rotations
        // would change the flight path.
        svg += fmt::format(R"x(<path transform="rotate({}) translate({:.2f}) rotate({:.1f}) scale({:.2f})" )x"
                           R"(d="M0-1Q.1-.1 1 0 .1 .1 0 1-.1 .1-1 0-.1-.1 0-1z" fill="{}"/>)",
                           360 * spark / burstSparkCount, (outer ? 90 : 56) * reach, 180 * t,
                           (outer ? 13 : 9) * left, tints[spark % std::size(tints)]);
    }
    return svg + "</svg>";
}

// Makes the sprites for the whole burst at once, so that playing it only swaps sprites.
struct BurstFrames {
    BurstFrames() {
        for (int frame = 0; frame < burstFrameCount; ++frame) {
            // Progress runs from 0 to 35/36 and never reaches 1, at which the sparks would have no
            // size.
            frames.push_back(Sprite::fromSvg(burstSvg(static_cast<float>(frame) / burstFrameCount)));
        }
    }

    std::vector<Sprite> frames;
};
}  // namespace

// The wand hangs from a node at its grip, so turning and scaling that node moves picture and
// sparks together about the grip. Undoing `gripOffset` puts the sparks back on the centre of
// `parent`, where the star is once the wand is at 0 degrees.
AnimatorHelperScript& buildWandAnimation(Node& parent) {
    Node& grip = parent.addChild("wandAnimator").at(gripOffset.x, gripOffset.y).setActive(false);
    grip.addChild("sparks").at(-gripOffset.x, -gripOffset.y).add<Particles>(sparkStyle()).rate =
        sparksPerSecond;
    kit::picture(grip, "board/wand", wandSize).node().at(pictureOffset.x, pictureOffset.y);

    auto& helper = grip.add<AnimatorHelperScript>();
    const auto raise = [&grip](float t) { grip.rotation = raisedDegrees * t; };
    // The strike plays `raise` backwards, from -55 degrees to 0, and the helper is called as it
    // ends. The closures outlive this function, so they hold `raise` by copy and the node and
    // helper by reference.
    helper.animator->define(wandCastTrigger)
        .track(0, appearSeconds, Ease::OutBack, [&grip](float t) { grip.scale = Vec2(t); })
        .track(appearSeconds, strikeStart - appearSeconds, Ease::InOutSine, raise)
        .then(strikeStart, strikeEnd - strikeStart, Ease::InQuad, [raise](float t) { raise(1 - t); })
        .event(strikeEnd, [&helper] { helper.OnFunctionCall(0); });
    return helper;
}

Image& buildWandBurst(Node& parent) {
    return parent.addChild("explosionEffectImage").sized(burstSize, burstSize).setActive(false).add<Image>();
}

// The first frame is set before the image is activated, so that a replay does not start on the
// last frame of the burst before. 36 frames in 1.2 s make 30 a second.
Tween playWandBurst(Image& image) {
    const auto show = [&image](int frame) { image.sprite = appLocal<BurstFrames>().frames[frame]; };
    show(0);
    image.node().setActive(true);
    return tween::frames(image.node(), burstFrameCount, burstFrameCount / burstSeconds, show);
}

}  // namespace pellora

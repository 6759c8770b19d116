/*
 * Defines one animator state per sand colour at creation, each of which mixes the background from
 * its plain colour to a tint and back. ColorShiftAnim then finds the state by the trigger string
 * in the same table, so onCreate must have run before it.
 */
#include "foundation/widgets/MainBGColorShift.h"

#include <array>

#include "engine/scene/Node.h"

namespace pellora {

namespace {

constexpr float riseSeconds = 0.25f;
constexpr float ebbSeconds = 0.9f;

struct Shift {
    SandColor sand;
    const char* trigger;
    Color tint;
};

constexpr std::array<Shift, sandColorCount> shifts{{
    {SandColor::Red, "RedShift", Color::hex(0xF9A4AE)},
    {SandColor::Green, "GreenShift", Color::hex(0x9FE7BD)},
    {SandColor::Blue, "BlueShift", Color::hex(0x9EBDFF)},
    {SandColor::Yellow, "YellowShift", Color::hex(0xFFE99F)},
    {SandColor::Pink, "PinkShift", Color::hex(0xFFCFE9)},
    {SandColor::Cyan, "CyanShift", Color::hex(0xB7F5F8)},
    {SandColor::Orange, "OrangeShift", Color::hex(0xFFC592)},
    {SandColor::Purple, "PurpleShift", Color::hex(0xCDA6F4)},
}};

}  // namespace

void MainBGColorShift::onCreate() {
    animator = node().get<Animator>();
    if (!animator) animator = &node().add<Animator>();
    // Read once, before any wash, so that each state returns to the same colour even if it
    // interrupts another.
    const Color plain = background_->color;
    for (const Shift& shift : shifts) {
        const auto wash = [this, plain, tint = shift.tint](float t) {
            background_->color = mix(plain, tint, t);
        };
        // The second track runs the same mix backwards: at t = 0.25 it calls wash(0.75).
        animator->define(shift.trigger)
            .track(0, riseSeconds, Ease::OutSine, wash)
            .then(riseSeconds, ebbSeconds, Ease::InOutSine, [wash](float t) { wash(1 - t); });
    }
}

void MainBGColorShift::ColorShiftAnim(SandColor sandColor) {
    // Comes before the lookup because a colour without an entry must end the wash too.
    animator->stop();
    const auto shift = std::ranges::find(shifts, sandColor, &Shift::sand);
    if (shift != shifts.end()) animator->play(shift->trigger);
}

}  // namespace pellora

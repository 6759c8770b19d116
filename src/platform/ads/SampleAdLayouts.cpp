/*
 * Builds the node trees of the sample banner, the full-screen ad, the consent dialog and the
 * debugger under a node that the caller provides. An advert number picks a brand from a fixed
 * table, and shared helpers draw its emblem, the sample mark and the countdown dial. No state is
 * kept here: taps leave through the callbacks passed in, and the returned `AdCountdown` refers to
 * parts of the tree, through which the caller updates the dial.
 */
#include "platform/ads/SampleAdLayouts.h"

#include <array>
#include <cmath>

#include "engine/kit/Kit.h"
#include "engine/time/Clocks.h"
#include "engine/time/Tween.h"

namespace pellora::platform {

using namespace kit;

namespace {

struct Advert {
    const char* brand;
    const char* slogan;
    const char* glyph;
    Color light;
    Color dark;
};

constexpr std::array adverts{
    Advert{"Far Mirage Motel", "Always just a little further.", "\uf236", Color::hex(0x1FB5C4),
           Color::hex(0x12467F)},
    Advert{"Dry Day Umbrellas", "Never used, never leaked.", "\uf0e9", Color::hex(0xF2648A),
           Color::hex(0x7A2378)},
    Advert{"Two Hump Taxis", "No roads, no traffic.", "\uf1ba", Color::hex(0xF7963B), Color::hex(0xA8323E)},
};

// Wraps round the table: with three adverts, number 4 gives index 1. The cast turns a negative
// number into a large one, which the remainder still keeps in range.
const Advert& advertNumber(int number) {
    return adverts[static_cast<size_t>(number) % adverts.size()];
}

/// The advertiser's sign on a white disc.
Node& emblem(Node& parent, const Advert& advert, float size) {
    Node& disc = parent.addChild("emblem").sized(size, size);
    disc.add<Shape>(colors::text, ShapeStyle::round);
    icon(disc, advert.glyph, size * 0.5f, advert.dark).shadowOffset = {0, 0};
    return disc;
}

Node& sampleMark(Node& parent, float textSize) {
    // The pill grows with its text: a text size of 26 gives 161.2 by 44.2.
    Node& pill = card(parent, "mark", ShapeStyle::round).node().sized(textSize * 6.2f, textSize * 1.7f);
    label(pill, "SAMPLE AD", textSize, colors::gold);
    return pill;
}

/// Rings that spread from the emblem and fade, one after another.
void addRipples(Node& stage, float size) {
    constexpr int count = 3;
    constexpr float seconds = 3;
    for (int i = 0; i < count; ++i) {
        Node& ripple = stage.addChild("ripple").sized(size, size);
        ripple.add<Shape>(colors::text.withAlpha(0.22f), ShapeStyle::round);
        // `ripple` is captured by reference to the node itself, so it stays valid after this pass
        // of the loop; `lead` is copied and sets the rings a third of a cycle apart.
        const auto spread = [&ripple, lead = static_cast<float>(i) / count](float progress) {
            // The age wraps within each cycle. At progress 0.5 the third ring, with lead 2/3, has
            // age 0.17, hence scale 1.17 and alpha 0.83. A ring has faded out completely when it
            // jumps back to its first size.
            const float age = std::fmod(progress + lead, 1.0f);
            ripple.scale = Vec2(1 + age);
            ripple.alpha = 1 - age;
        };
        tween::progress(ripple, seconds, spread).repeat(Tween::forever).realTime();
    }
}

AdCountdown addCountdown(Node& parent) {
    constexpr float size = metrics::iconButtonSize;
    Node& dial = card(parent, "countdown", ShapeStyle::round).node();
    dial.anchor(Anchor::TopLeft).at(metrics::margin, -metrics::margin).sized(size, size);
    auto& ring = dial.addChild("ring").stretch().add<Shape>(
        ShapeStyle{ShapeStyle::round, Color::clear(), Color::clear(), 12, colors::gold});
    ring.fillMethod = FillMethod::Radial;
    // The number stays blank until `AdCountdown::show` is called.
    return {ring, label(dial, "", fontSize::heading)};
}

}  // namespace

void AdCountdown::show(double secondsLeft, double secondsInAll) const {
    // The ring empties as time runs out: 2 seconds left of 5 fill 0.4 of it. `secondsInAll` must
    // not be zero.
    ring.fillAmount = static_cast<float>(secondsLeft / secondsInAll);
    // Rounds up, so that 0 appears only at the end. The tolerance keeps a remainder a hair above 3
    // from showing as 4, and `lround` gives a whole number, so the text has no decimals.
    number.setText(std::to_string(std::lround(std::ceil(secondsLeft - waitTolerance))));
}

void layOutBanner(Node& strip, int advert, Action onClick) {
    const Advert& shown = advertNumber(advert);
    Node& face = strip.addChild("ad-banner").stretch();
    face.add<Image>(colors::well).blocksPointer = true;
    // The whole strip is the button, not just the box in its middle.
    face.add<Button>().onClick.add(face, std::move(onClick));

    // Dim, so that it does not draw the eye from the board.
    Node& box = face.addChild("box").sized(metrics::dialogWidth, 122);
    box.add<Shape>(ShapeStyle{28, shown.dark.withAlpha(0.75f), shown.dark.withAlpha(0.45f)});
    emblem(box, shown, 88).anchor(Anchor::Left).at(20, 0);

    const auto addLine = [&](const char* text, float size, Color color, float y) {
        Text& line = label(box, text, size, color);
        line.alignment = Anchor::Left;
        // The insets clear the neighbours: the emblem ends at 20 + 88 = 108 from the left, and the
        // mark takes 22 + 161.2 = 183.2 from the right.
        line.node().at(0, y).stretchX(130, 200);
    };
    addLine(shown.brand, fontSize::body, colors::text, 20);
    addLine(shown.slogan, fontSize::tiny, colors::softText, -28);
    sampleMark(box, 26).anchor(Anchor::Right).at(-22, 0);
}

AdCountdown layOutFullScreenAd(Node& canvas, int advert, const Action& onClose) {
    constexpr float emblemSize = 420;
    const Advert& shown = advertNumber(advert);
    canvas.addChild("background").stretch().add<Shape>(ShapeStyle{0, shown.light, shown.dark}).blocksPointer =
        true;

    // Raised to leave room for the texts: a ring at its full scale of 2 has a radius of 420 and so
    // reaches down to -200, above the brand's line at -270.
    Node& stage = canvas.addChild("stage").at(0, 220);
    addRipples(stage, emblemSize);
    emblem(stage, shown, emblemSize);
    label(canvas, shown.brand, fontSize::title * 1.2f)
        .node()
        .stretchX(metrics::margin, metrics::margin)
        .at(0, -270);
    label(canvas, shown.slogan, fontSize::heading)
        .node()
        .stretchX(metrics::margin, metrics::margin)
        .at(0, -390);

    sampleMark(canvas, fontSize::small).anchor(Anchor::Top).at(0, -66);
    // The hint and the close button both depend on whether `onClose` is set, so they agree on the
    // kind of ad.
    const char* hint = onClose ? "Watch to the end for your reward" : "The game goes on in a moment";
    label(canvas, hint, fontSize::body, colors::text.withAlpha(0.8f))
        .node()
        .anchor(Anchor::Bottom)
        .at(0, 120);
    if (onClose) {
        iconButton(canvas, "ad-close", icons::close, Tone::Quiet)
            .at(Anchor::TopRight, -metrics::margin, -metrics::margin)
            .onClick(canvas, onClose);
    }
    return addCountdown(canvas);
}

void layOutConsentDialog(Node& canvas, const std::function<void(bool)>& onChoice) {
    Node& box = dialog(canvas.addChild("screen").stretch(), "AD PRIVACY");
    paragraph(box, "May advertisers use data about you to choose the ads that you see?");
    paragraph(box, "These ads are samples. They collect nothing, whatever you answer.",
              metrics::dialogInnerWidth, fontSize::small)
        .color = colors::faintText;
    // Each button's handler holds its own copy of `onChoice`, since the reference may not outlive
    // this call.
    button(box, "consent-accept").label("ALLOW").onClick(canvas, [onChoice] { onChoice(true); });
    button(box, "consent-decline").label("DON'T ALLOW").onClick(canvas, [onChoice] { onChoice(false); });
}

void layOutDebugger(Node& canvas, const DebuggerRows& rows, Action onClose) {
    Dialog& box = dialog(canvas.addChild("screen").stretch(), "SAMPLE ADS");
    Button& close = box.closeButton();
    // The same name as the close button of a full-screen ad, so one name finds either.
    close.node().name = "ad-close";
    close.onClick.add(canvas, std::move(onClose));

    Node& table = column(box, metrics::dialogInnerWidth, 12).node();
    for (const auto& [name, value] : rows) {
        Node& line = well(table, "line", 24).node().sized(metrics::dialogInnerWidth, 84);
        word(line, name, fontSize::small, colors::softText).node().anchor(Anchor::Left).at(metrics::gap, 0);
        word(line, value, fontSize::small, colors::gold).node().anchor(Anchor::Right).at(-metrics::gap, 0);
    }
}

}  // namespace pellora::platform

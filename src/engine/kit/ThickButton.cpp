/*
 * Builds a button out of nested nodes and keeps its look in step with a separate control that
 * reports the input. `onCreate` makes the lip, face, gloss and content row once, and the setters
 * then adjust those parts, so they need a button that is already attached to its node. The
 * control's events drive the rest: a press moves the face down over the lip, and a loss of
 * interactability dims the body. The free functions at the end compose ready-made controls, with
 * the gem pill built on the plain tap area.
 */
#include "engine/kit/ThickButton.h"

#include "engine/kit/Icons.h"

namespace pellora::kit {

namespace {
constexpr float lipHeight = 12;
constexpr float sinkDepth = 9;
constexpr float dimmedAlpha = 0.45f;
/// The least room between a button's content and its sides, so that a long label never seems to touch them.
constexpr float contentMargin = 30;
}  // namespace

void ThickButton::onCreate() {
    // Its own child takes the dimming, which leaves the button's alpha free for fades.
    Node& body = node().addChild("body").stretch();
    lip_ = &body.addChild("lip").stretch({.top = lipHeight}).add<Shape>();
    face_ = &body.addChild("face").add<Shape>();
    gloss_ = &face().addChild("gloss").span({0, 0.62f}, {1, 1}, {14, 8, 14, 0}).add<Shape>();
    gloss_->radius = ShapeStyle::round;
    // The row hangs from the face, so labels and icons sink with it.
    content_ = &row(face(), 0).node();
    keepWithinParent(*content_, contentMargin);

    tone(tone_);
    // The face was added without a layout; this call gives it its first rectangle.
    showPressed(false);
    control_.onPressedChanged.add(this, &ThickButton::showPressed);
    control_.onInteractableChanged.add(this, [&body](bool on) { body.alpha = on ? 1 : dimmedAlpha; });
}

ThickButton& ThickButton::sized(float width, float height) {
    node().sized(width, height);
    // The corners grow up to a height of 160, where 160 * 0.3 reaches the cap of 48.
    lip_->radius = face_->radius = std::min(height * 0.3f, 48.0f);
    content_->get<HorizontalLayout>()->spacing = height * 0.13f;
    return *this;
}

ThickButton& ThickButton::at(float x, float y) {
    node().at(x, y);
    return *this;
}

ThickButton& ThickButton::at(Anchor anchor, float x, float y) {
    node().anchor(anchor).at(x, y);
    return *this;
}

ThickButton& ThickButton::tone(Tone tone) {
    const ToneColors toneColors = colorsOf(tone);
    tone_ = tone;
    lip_->setFill(toneColors.lip);
    face_->fillTop = toneColors.top;
    face_->fillBottom = toneColors.bottom;
    gloss_->setFill(Color::white().withAlpha(tone == Tone::Quiet ? 0.05f : 0.18f));
    return *this;
}

ThickButton& ThickButton::label(std::string text) {
    // The size is worked out only when the text is made, so a later `sized` does not recompute it.
    if (!label_) label_ = word(*content_, "", contentSize());
    label_->setText(std::move(text));
    return *this;
}

ThickButton& ThickButton::icon(std::string glyph) {
    if (!icon_) icon_ = kit::icon(*content_, "", contentSize() * 1.05f);
    icon_->setText(std::move(glyph));
    return *this;
}

ThickButton& ThickButton::picture(std::string_view art) {
    kit::picture(*content_, art, contentSize() * 1.1f);
    return *this;
}

void ThickButton::showPressed(bool pressed) {
    const float depth = pressed ? sinkDepth : 0;
    // Both insets change together, so the face moves without changing height: 0 and 12 at rest, 9
    // and 3 when pressed, which leaves 3 units of the lip in view.
    face().stretch({.top = depth, .bottom = lipHeight - depth});
}

float ThickButton::contentSize() const {
    return std::round(node().size().y * 0.45f);
}

ThickButton& iconButton(Node& parent, std::string name, std::string glyph, Tone tone) {
    return button(parent, std::move(name), tone)
        .sized(metrics::iconButtonSize, metrics::iconButtonSize)
        .icon(std::move(glyph));
}

Button& tapArea(Node& parent, std::string name) {
    auto& button = parent.addChild(std::move(name)).add<Button>();
    button.onPressedChanged.add(button,
                                [&button](bool pressed) { button.node().scale = Vec2(pressed ? 0.95f : 1); });
    return button;
}

GemCounter gemCounter(Node& parent, std::string name) {
    Button& button = tapArea(parent, std::move(name));
    Node& pill = button.node().sized(300, 84);
    pill.add<Shape>(colors::well.withAlpha(0.75f), ShapeStyle::round);
    Node& gem = picture(pill, "gem", 68).node().anchor(Anchor::Left).at(14, 0);
    Text& amount = label(pill, "0", 52);
    // The plus takes 62 + 12 = 74 units on the right, so an inset of 86 leaves a gap of 12 before
    // it.
    amount.node().stretchX(94, 86);

    const ToneColors green = colorsOf(Tone::Go);
    Node& plus = pill.addChild("plus").anchor(Anchor::Right).at(-12, 0).sized(62, 62);
    plus.add<Shape>(ShapeStyle{ShapeStyle::round, green.top, green.bottom});
    icon(plus, icons::plus, 38);
    return {button, gem, amount};
}

}  // namespace pellora::kit

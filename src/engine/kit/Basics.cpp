/*
 * Each function here adds a child to the parent it is given, sizes it, dresses one component and
 * returns a reference to that component, or to a node, for the caller to adjust further. The text
 * widgets build on `label`, whose node starts 0 wide, so each either changes that width or leaves
 * it to the caller. Boxes and indicators are shapes coloured from the shared style.
 */
#include "engine/kit/Basics.h"

namespace pellora::kit {

namespace {
// Scales its own node rather than its children, so that node must have a parent. The scale comes
// from the unscaled size each time, so a row that gets narrower again returns to 1.
class WithinParent : public Layout {
public:
    explicit WithinParent(float margin) : margin_(margin) {}

private:
    void arrange() override {
        const float room = node().parent()->size().x - 2 * margin_;
        const float width = node().size().x;
        // A parent 1080 wide with margin 40 leaves room for 1000, so a row of 1250 is scaled to
        // 0.8. With no room at all the scale stays 1 instead of becoming zero or negative.
        node().scale = Vec2(room > 0 && width > room ? room / width : 1);
    }

    float margin_;
};

ShapeStyle ring(float width, Color color) {
    return {ShapeStyle::round, Color::clear(), Color::clear(), width, color};
}
}  // namespace

Text& label(Node& parent, std::string text, float size, Color color) {
    auto& label = parent.addChild("label").sized(0, size * 1.3f).add<Text>(std::move(text), size);
    label.color = color;
    label.shadowOffset = {0, -size * 0.06f};
    label.shadowColor = colors::textShadow;
    return label;
}

Text& word(Node& parent, std::string text, float size, Color color) {
    Text& word = label(parent, std::move(text), size, color);
    // The width follows the text here, so shrinking the text to its node, which starts 0 wide,
    // would work against `FitText`.
    word.shrinkToFit = false;
    word.node().add<FitText>(FitText::Mode::Width);
    return word;
}

Text& paragraph(Node& parent, std::string text, float width, float size) {
    auto& paragraph = parent.addChild("paragraph").sized(width, 0).add<Text>(std::move(text), size);
    paragraph.font = Font::DosisBold;
    paragraph.color = colors::softText;
    paragraph.wrap = true;
    paragraph.node().add<FitText>();
    return paragraph;
}

Text& icon(Node& parent, std::string glyph, float size, Color color) {
    Text& icon = label(parent, std::move(glyph), size, color);
    icon.font = Font::Icons;
    icon.shrinkToFit = false;
    // Replaces the 0 by 1.3 × size box that `label` made.
    icon.node().sized(size, size).name = "icon";
    return icon;
}

Image& picture(Node& parent, std::string_view art, float size) {
    auto& image = parent.addChild("picture").sized(size, size).add<Image>(Sprite::art(art));
    image.keepAspect = true;
    return image;
}

Text& logo(Node& parent, float size) {
    Text& logo = label(parent,
                       "<color=#F2495C>P</color><color=#FF8A24>e</color><color=#FFD23F>l</color>"
                       "<color=#3FCF7A>l</color><color=#6FEAF0>o</color><color=#3D7BFF>r</color>"
                       "<color=#FF9ED2>a</color>",
                       size);
    logo.font = Font::DosisExtraBold;
    // The string carries a colour tag for each letter, which must be read as markup and not as
    // text.
    logo.colorTags = true;
    logo.shadowColor = colors::well.withAlpha(0.7f);
    logo.node().name = "logo";
    return logo;
}

Shape& panel(Node& parent, std::string name) {
    auto& panel = parent.addChild(std::move(name)).add<Shape>(colors::panel, metrics::panelRadius);
    panel.borderWidth = 6;
    panel.borderColor = colors::panelEdge;
    panel.blocksPointer = true;
    return panel;
}

Shape& card(Node& parent, std::string name, float radius) {
    return parent.addChild(std::move(name)).add<Shape>(colors::card, radius);
}

Shape& well(Node& parent, std::string name, float radius) {
    return parent.addChild(std::move(name)).add<Shape>(colors::well, radius);
}

HorizontalLayout& row(Node& parent, float height, float spacing) {
    auto& row = parent.addChild("row").sized(0, height).add<HorizontalLayout>(spacing);
    row.fitContent = true;
    return row;
}

VerticalLayout& column(Node& parent, float width, float spacing) {
    auto& column = parent.addChild("column").sized(width, 0).add<VerticalLayout>(spacing);
    column.fitContent = true;
    return column;
}

void keepWithinParent(Node& row, float margin) {
    row.add<WithinParent>(margin);
}

Shape& progressBar(Node& parent, float width, float height) {
    Node& track = well(parent, "track", ShapeStyle::round).node().sized(width, height);
    const ToneColors gold = colorsOf(Tone::Video);
    // A track 50 high leaves 6 on every side, so the bar is 38 high.
    return track.addChild("bar")
        .stretch(Insets::all(height * 0.12f))
        .add<Shape>(ShapeStyle{ShapeStyle::round, gold.top, gold.bottom});
}

Shape& badge(Node& parent) {
    // The centre lies 8 inside both edges and the radius is 18, so the dot juts out by 10.
    Node& dot =
        parent.addChild("badge").anchor(Anchor::TopRight).pivot(Anchor::Centre).at(-8, -8).sized(36, 36);
    // Keeps a layout on `parent` from giving the dot a place among its children.
    dot.add<LayoutItem>().ignored = true;
    return dot.add<Shape>(colors::red, ShapeStyle::round);
}

Node& spinner(Node& parent, float size) {
    Node& track = parent.addChild("spinner").sized(size, size);
    track.add<Shape>(ring(size * 0.12f, colors::text.withAlpha(0.15f)));
    // Three tenths of the ring, 108 degrees. Only this node is returned, so the track stays still
    // while the caller turns the arc.
    auto& arc = track.addChild("arc").stretch().add<Shape>(ring(size * 0.12f, colors::gold));
    arc.fillMethod = FillMethod::Radial;
    arc.fillAmount = 0.3f;
    return arc.node();
}

}  // namespace pellora::kit

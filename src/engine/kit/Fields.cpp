/*
 * Builds the controls on one shared look, a dark rounded box with a thin border, and connects
 * their events to that look. The toggle and the input field restyle their shapes from callbacks,
 * while the dropdown is handed functions that dress its list and entries. The scroll list is the
 * plain scroll view with a stacking layout added to its content.
 */
#include "engine/kit/Fields.h"

#include "engine/kit/Basics.h"
#include "engine/kit/Icons.h"
#include "engine/time/Tween.h"

namespace pellora::kit {

namespace {
constexpr float fieldHeight = 110;
constexpr float fieldRadius = 30;
constexpr float fieldPadding = 30;

// Returns the box so that callers can recolour its border, as the open list and the input field
// do.
Shape& fieldBox(Node& node) {
    auto& box = node.add<Shape>(colors::well, fieldRadius);
    box.borderWidth = 4;
    box.borderColor = colors::raised;
    return box;
}

Text& fieldLabel(Node& parent, std::string text, Color color, float rightInset) {
    Text& line = label(parent, std::move(text), fontSize::body, color);
    line.alignment = Anchor::Left;
    // Stretching gives the label the width it lacks, so long text shrinks to fit between the
    // insets.
    line.node().stretchX(fieldPadding, rightInset);
    return line;
}
}  // namespace

Toggle& toggle(Node& parent, std::string name) {
    // Distance of the knob's centre from the middle. With a knob of 64 it reaches 36 + 32 = 68 of
    // the track's half width of 78, leaving 10 at the end, the same as above and below it.
    constexpr float travel = 36;
    Node& node = parent.addChild(std::move(name)).sized(156, 84);
    auto& track = node.add<Shape>(colors::well, ShapeStyle::round);
    track.borderWidth = 4;
    track.borderColor = colors::raised;
    auto& knob =
        node.addChild("knob").at(-travel, 0).sized(64, 64).add<Shape>(colors::text, ShapeStyle::round);
    // Matches the off position until the first change is reported.
    knob.color = colors::faintText;

    auto& toggle = node.add<Toggle>();
    // The callback keeps references to the track and the knob, so neither may be removed while the
    // toggle can still report changes.
    toggle.onShownChanged.add(toggle, [&track, &knob](bool on) {
        const ToneColors green = colorsOf(Tone::Go);
        track.fillTop = on ? green.top : colors::well;
        track.fillBottom = on ? green.bottom : colors::well;
        track.borderColor = on ? green.lip : colors::raised;
        knob.color = on ? colors::text : colors::faintText;
        // A second tap within the 0.12 seconds would otherwise leave two slides pulling the knob
        // in opposite directions.
        tween::cancel(knob.node());
        tween::moveLocalX(knob.node(), on ? travel : -travel, 0.12f).ease(Ease::OutSine).realTime();
    });
    return toggle;
}

Dropdown& dropdown(Node& parent, std::string name, std::vector<std::string> options) {
    Node& node = parent.addChild(std::move(name)).sized(metrics::buttonWidth, fieldHeight);
    fieldBox(node);
    icon(node, icons::down, 34, colors::softText).node().anchor(Anchor::Right).at(-fieldPadding, 0);

    auto& dropdown = node.add<Dropdown>();
    dropdown.style.dressPanel = [](Node& list) { fieldBox(list).borderColor = colors::panelEdge; };
    dropdown.style.dressRow = [](Node& entry, const std::string& text, bool chosen) {
        fieldLabel(entry, text, chosen ? colors::gold : colors::text, fieldPadding);
    };
    // The arrow takes up 30 + 34 = 64 at the right, so an inset of 80 keeps the caption 16 clear
    // of it.
    dropdown.setCaption(fieldLabel(node, "", colors::text, 80));
    dropdown.setOptions(std::move(options));
    return dropdown;
}

InputField& inputField(Node& parent, std::string name, std::string placeholder) {
    Node& node = parent.addChild(std::move(name)).sized(metrics::buttonWidth, fieldHeight);
    Shape& box = fieldBox(node);

    auto& field = node.add<InputField>();
    field.viewport().stretch({fieldPadding, 12, fieldPadding, 12});
    field.label().fontSize = field.placeholder().fontSize = fontSize::body;
    field.label().color = colors::text;
    field.placeholder().color = colors::faintText.withAlpha(0.7f);
    field.placeholder().setText(std::move(placeholder));
    field.caret().color = colors::gold;
    field.onEditingChanged.add(
        field, [&box](bool editing) { box.borderColor = editing ? colors::gold : colors::raised; });
    return field;
}

ScrollView& scrollView(Node& parent, std::string name) {
    auto& view = parent.addChild(std::move(name)).stretch().add<ScrollView>();
    // The bar hangs on the view's node and not on its content, so it does not scroll away with the
    // entries.
    Node& track = view.node().addChild("bar").anchor(Anchor::Right).at(-12, 0).sized(10, 0).stretchY(16, 16);
    Node& thumb = track.addChild("thumb").stretch();
    thumb.add<Shape>(colors::softText.withAlpha(0.35f), ShapeStyle::round);
    view.setBar(thumb);
    return view;
}

ScrollView& scrollList(Node& parent, std::string name, float spacing) {
    ScrollView& view = scrollView(parent, std::move(name));
    auto& layout = view.content().add<VerticalLayout>(spacing);
    layout.padding = {metrics::margin, metrics::gap / 2, metrics::margin, metrics::margin};
    layout.childAlignment = Anchor::Top;
    layout.expandWidth = true;
    // Lets the content grow with its children, which gives the view its length to scroll.
    layout.fitContent = true;
    return view;
}

}  // namespace pellora::kit

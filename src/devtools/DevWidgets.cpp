/*
 * Assembles the rows of the developer screens from the kit's widgets. A screen makes a list or a
 * stack in its page, and each row function adds a child to it and returns the part that the caller
 * goes on to set up. Rows have a fixed height, and their width comes from the layout around them.
 * Only `TextPane` keeps state: pointers to its parts, which `onCreate` sets and `show` needs.
 */
#include "devtools/DevWidgets.h"

namespace pellora::devkit {

using namespace kit;

namespace {
constexpr float padding = 28;
constexpr float controlHeight = 100;
/// The share of a row's width at which a field begins.
constexpr float fieldStart = 0.58f;
// Also the mark by which `buttonGrid` knows a row that it may go on filling.
constexpr const char* buttonRowName = "buttons";

Node& captionedRow(Node& list, std::string caption) {
    Node& row = list.addChild("row").sized(0, rowHeight);
    Text& text = label(row, std::move(caption), fontSize::small);
    text.alignment = Anchor::Left;
    text.node().span({0, 0}, {fieldStart, 1}, {.right = rowGap});
    return row;
}

// Half a gap above and below leaves 116 - 16 = 100, the height of the buttons.
void placeField(Node& field) {
    field.span({fieldStart, 0}, {1, 1}, {.top = rowGap / 2, .bottom = rowGap / 2});
}

// The layout is returned so that cards can make it fit its content; a stack leaves that off, as it
// takes its size from its parent.
VerticalLayout& stackRows(Node& node, Insets insets) {
    auto& layout = node.add<VerticalLayout>(rowGap);
    layout.padding = insets;
    layout.expandWidth = true;
    return layout;
}
}  // namespace

Node& list(Node& parent) {
    return scrollList(parent, "list").content();
}

Node& stack(Node& parent) {
    Node& node = parent.addChild("stack").stretch();
    // The zero is the inset at the top.
    stackRows(node, {metrics::margin, 0, metrics::margin, metrics::margin});
    return node;
}

Node& section(Node& list, std::string title) {
    Node& node = card(list, "section").node();
    stackRows(node, Insets::all(padding)).fitContent = true;
    label(node, std::move(title), fontSize::body, colors::gold).alignment = Anchor::Left;
    return node;
}

Node& rowCard(Node& list) {
    Node& node = card(list, "card").node();
    stackRows(node, {.left = padding, .top = rowGap / 2, .right = padding, .bottom = rowGap / 2}).fitContent =
        true;
    return node;
}

Text& note(Node& list, std::string text) {
    Text& line = label(list, std::move(text), fontSize::small, colors::softText);
    line.alignment = Anchor::Left;
    return line;
}

InputField& inputRow(Node& list, std::string name, std::string caption) {
    InputField& field = inputField(captionedRow(list, std::move(caption)), std::move(name));
    placeField(field.node());
    return field;
}

Toggle& toggleRow(Node& list, std::string name, std::string caption) {
    Toggle& control = toggle(captionedRow(list, std::move(caption)), std::move(name));
    // A toggle keeps its own size at the right edge instead of being stretched like a field.
    control.node().anchor(Anchor::Right);
    return control;
}

Dropdown& dropdownRow(Node& list, std::string name, std::string caption, std::vector<std::string> options) {
    Dropdown& control = dropdown(captionedRow(list, std::move(caption)), std::move(name), std::move(options));
    placeField(control.node());
    return control;
}

Node& buttonRow(Node& list) {
    Node& row = list.addChild(buttonRowName).sized(0, rowHeight);
    row.add<HorizontalLayout>(rowGap).expandWidth = true;
    return row;
}

// Call it once for each button: seven buttons in three columns give rows of 3, 3 and 1. Only the
// last child is looked at, so a note or card added in between starts a new row.
Node& buttonGrid(Node& list, int columns) {
    Node* last = list.children().empty() ? nullptr : list.children().back();
    const bool hasRoom = last && last->name == buttonRowName && std::ssize(last->children()) < columns;
    return hasRoom ? *last : buttonRow(list);
}

ThickButton& button(Node& parent, std::string name, std::string label) {
    ThickButton& made = kit::button(parent, std::move(name)).sized(0, controlHeight).label(std::move(label));
    made.text().fontSize = fontSize::small;
    return made;
}

// Sets the tone of every button on each call, so the earlier choice needs no remembering.
void highlight(const std::vector<ThickButton*>& buttons, int chosen) {
    for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->tone(i == chosen ? Tone::Go : Tone::Quiet);
}

void refuse(const std::string& reason) {
    logError("{}", reason);
    toast(reason);
}

void TextPane::onCreate() {
    view_ = &scrollView(node(), "text");
    view_->node().stretchY(rowGap, rowGap);
    text_ = &view_->content().addChild("lines").stretch({.left = padding, .right = padding}).add<Text>();
    text_->font = Font::DosisMedium;
    text_->fontSize = fontSize::small;
    text_->alignment = Anchor::TopLeft;
    text_->wrap = true;
    // A long text has to keep its size and scroll, not shrink into the pane.
    text_->shrinkToFit = false;
    emptyNote_ = &label(node(), "Nothing to show", fontSize::body, colors::faintText).node();
}

// The order matters: the layout gives the text its width, the width decides how it wraps and so
// how tall the content is, and the greatest offset follows from that height. Scrolling earlier
// would go by the height of the text before.
void TextPane::show(std::string text, End end) {
    emptyNote_->setActive(text.empty());
    text_->setText(std::move(text));
    // Starts from the parent, because the pane's own size is its share of the parent's layout.
    layoutNow(*node().parent());
    view_->content().sized(0, text_->preferredSize(text_->node().size().x).y);
    view_->setOffset(end == End::Top ? 0 : view_->maxOffset());
}

TextPane& textPane(Node& stack) {
    Node& node = well(stack, "pane").node();
    node.add<LayoutItem>(1.0f);
    return node.add<TextPane>();
}

}  // namespace pellora::devkit

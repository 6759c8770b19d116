/*
 * Keeps a chosen index within the options and shows them in a list that is built afresh on each
 * opening. The list hangs under a persistent overlay with its own canvas, a button that closes it
 * and a scrolling panel of rows; the handle to that overlay is the whole open state. A row's click
 * closes the list and then goes through `setValue`, which notifies.
 */
#include "engine/ui/Dropdown.h"

#include "engine/gfx/Image.h"
#include "engine/gfx/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace pellora {

namespace {
/// Over the whole game, under what the device shows.
constexpr int listSortOrder = Canvas::system - 1;
constexpr Color plainPanelColor = Color::hex(0x202020);
constexpr float plainOtherRowAlpha = 0.6f;
}  // namespace

void Dropdown::setCaption(Text& caption) {
    caption_ = caption;
    setValueWithoutNotify(value_);
}

void Dropdown::setOptions(std::vector<std::string> options) {
    // Open rows hold indices into the old options, so the list goes before they are replaced.
    close();
    options_ = std::move(options);
    setValueWithoutNotify(value_);
}

void Dropdown::setValue(int value) {
    const int before = value_;
    setValueWithoutNotify(value);
    // Compared after clamping: with three options and value 2, asking for 9 gives 2 again and
    // raises nothing.
    if (value_ != before) onValueChanged.raise(value_);
}

void Dropdown::setValueWithoutNotify(int value) {
    // An empty list is handled apart, as its upper bound of -1 would lie below the lower one.
    value_ = options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    if (caption_) caption_->setText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::open() {
    if (isOpen() || options_.empty()) return;
    // A canvas of its own escapes the masks that the dropdown may lie under.
    Node& overlay = scenes().createPersistent("dropdown-overlay");
    overlay_ = overlay;
    overlay.add<Canvas>(listSortOrder);
    overlay.add<Button>().onClick.add(this, &Dropdown::close);
    // While the overlay holds the capture, `hitAt` passes over nodes outside it.
    input().capture(overlay, ownedBy(this, [this] { close(); }));

    Node& panel = overlay.addChild("dropdown-panel");
    placePanel(panel);
    if (style.dressPanel) {
        style.dressPanel(panel);
    } else {
        panel.add<Image>(plainPanelColor);
    }

    auto& view = panel.addChild("dropdown-list").stretch().add<ScrollView>();
    auto& column = view.content().add<VerticalLayout>();
    column.expandWidth = column.fitContent = true;
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) addRow(view.content(), i);
    // Needs all rows in place, added in option order, because the value serves as the child index.
    view.centreOn(*view.content().children()[value_]);
}

void Dropdown::close() {
    if (overlay_) overlay_->setActive(false).destroy();
    overlay_ = nullptr;
}

void Dropdown::placePanel(Node& panel) const {
    // The dropdown's bounds are brought into the overlay's own units, in which the panel is
    // placed.
    const Rect own = panel.parent()->worldTransform().inverse().bounds(node().worldBounds());
    const float height =
        std::min(static_cast<float>(options_.size()), style.maxVisibleRows) * style.rowHeight;
    const float edge = Canvas::height() / 2;

    const bool fitsBelow = own.min.y - height >= -edge;
    // With the lower edge at -500, a button from -300 to -170 and a height of 390, the panel would
    // reach -690 below. It opens upwards instead, from -170 to 220, and is pushed down if it would
    // pass the upper edge.
    const float top = fitsBelow ? own.min.y : std::min(own.max.y + height, edge);
    panel.sized(own.size().x, height).at(own.centre().x, top - height / 2);
}

void Dropdown::addRow(Node& list, int index) {
    Node& row = list.addChild(fmt::format("option-{}", index)).sized(list.size().x, style.rowHeight);
    row.add<Button>().onClick.add(this, [this, index] {
        // Closed first, so listeners of `onValueChanged` find the list shut and may open it again.
        close();
        setValue(index);
    });
    if (style.dressRow) {
        style.dressRow(row, options_[index], index == value_);
    } else {
        row.add<Text>(options_[index]).color.a = index == value_ ? 1 : plainOtherRowAlpha;
    }
}

}  // namespace pellora

/*
 * Draws the shop's rows. `addShopList` makes a scrolling list with `addRow` as its row builder,
 * and `fillShopList` later fills it, stretches the rows to the room there is and dresses each
 * button by its product's type. The heights are set after a row exists, since they depend on how
 * many rows there are.
 */
#include <algorithm>

#include "engine/kit/Kit.h"
#include "foundation/list/ListViewManager.h"
#include "meta/shop/ShopRows.h"

namespace pellora {

namespace {
// Also the least height: a longer catalogue scrolls and does not squeeze its rows.
constexpr float rowHeight = 204;
/// On a tall screen a short catalogue's rows grow to share the room, up to this.
constexpr float tallestRow = 280;
/// The selected tab of the home bar rises this far into the page.
constexpr float raisedTab = 40;
// Used both by the scroll list and in the height sum of `fillShopList`, which would be off if the
// two differed.
constexpr float rowGap = 22;
constexpr float pictureRoom = 204;
constexpr Vec2 buttonSize{230, 124};
constexpr float buttonMargin = 26;

ListviewItem& addRow(Node& list, int /*place*/) {
    Node& row = list.addChild("product").sized(0, rowHeight);
    row.add<Shape>(ShapeStyle{kit::metrics::cardRadius, kit::colors::raised, kit::colors::panel});
    auto& item = row.add<ListviewItem>();

    Node& picture = row.addChild("art").anchor(Anchor::Left).sized(pictureRoom, rowHeight);
    item.leftImageMask = &kit::picture(picture, "shop/glow", pictureRoom).node();
    item.leftImage = &kit::picture(picture, "gem", 160);

    // The right inset is 230 + 26 + 14 = 270: the button, its margin and a gap of 14, so the words
    // never run under the button.
    Node& words =
        row.addChild("words").stretch({.left = pictureRoom, .right = buttonSize.x + buttonMargin + 14});
    Node& amount = kit::row(words, 90, 16).node().anchor(Anchor::Left).at(0, 28);
    kit::keepWithinParent(amount);
    item.leftText1 = &kit::word(amount, "", 68);
    item.rightImage = &kit::picture(amount, "gem", 58);
    item.leftText2 = &kit::label(words, "", kit::fontSize::small, kit::colors::softText);
    item.leftText2->alignment = Anchor::Left;
    item.leftText2->node().at(0, -44).stretchX();

    auto& buy = kit::button(row, "buy").sized(buttonSize.x, buttonSize.y).at(Anchor::Right, -buttonMargin, 0);
    // Every row gets the video icon; `dressButton` hides it where the row is not free.
    buy.icon(kit::icons::video).label("");
    item.rightButton = &buy.control();
    item.rightBtnText = &buy.text();
    return item;
}

// Reads the description the row is showing, so it can run only after the row has been given its
// item.
void dressButton(const ListviewItem& row) {
    const bool isFree = row.shown().hiddenField2 == std::to_string(IAPProductType::VIDEOAD);
    auto& button = *row.rightButton->node().get<kit::ThickButton>();
    button.tone(isFree ? kit::Tone::Video : kit::Tone::Go).glyph().node().setActive(isFree);
    button.node().name = isFree ? "free" : "buy-" + row.hiddenField1;
}
}  // namespace

ListViewManager& addShopList(Node& parent, std::string name) {
    ScrollView& view = kit::scrollList(parent, std::move(name), rowGap);
    auto& list = view.node().add<ListViewManager>(view, addRow);
    list.isLeaderBoard = false;
    list.loadedItemCount = 0;
    return list;
}

void fillShopList(ListViewManager& list, const std::vector<ListViewItemDesc>& rows) {
    const int count = static_cast<int>(rows.size());
    const float padding = kit::metrics::gap / 2 + kit::metrics::margin + raisedTab;
    const float room = list.node().size().y - padding - rowGap * static_cast<float>(count - 1);
    // Say 1,200 is left after the padding. Four rows lose 3 gaps of 22, which leaves 1,134, or
    // 283.5 each, cut to 280. Six rows would get about 182 and are held at 204, so they scroll.
    // The check on `count` avoids dividing by zero.
    const float height =
        count > 0 ? std::clamp(room / static_cast<float>(count), rowHeight, tallestRow) : rowHeight;

    list.initListviewManager(count, false);
    for (int place = 0; place < count; ++place) {
        list.addItem(rows[place]);
        // Relies on the list having been emptied above, so that the row just added stands at
        // `place`.
        const ListviewItem& row = *list.itemList()[place];
        row.node().sized(0, height);
        // The picture's box was built at `rowHeight`, so it has to grow with the row to keep the
        // picture in the middle.
        row.leftImageMask->parent()->sized(pictureRoom, height);
        dressButton(row);
    }
    list.itemsCompleted();
}

}  // namespace pellora

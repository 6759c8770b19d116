/*
 * Builds the ad-free dialog's nodes and stores the pointers that its logic fills later. Texts
 * whose content depends on the product start empty, and `Init` needs `onCreate` to have run,
 * because it sizes `dialog` and writes to the button and the badge.
 */
#include "engine/kit/Kit.h"
#include "meta/shop/AdFreeDialog.h"

namespace pellora {

namespace {
void addBenefit(Node& list, std::string text) {
    Node& line = list.addChild("benefit").sized(560, 64);
    kit::icon(line, kit::icons::check, 46, kit::colors::green).node().anchor(Anchor::Left);
    Text& words = kit::label(line, std::move(text), kit::fontSize::body, kit::colors::softText);
    words.alignment = Anchor::Left;
    // The words start at 76, which clears the 46 wide tick and leaves a gap of 30.
    words.node().stretchX(76, 0);
}
}  // namespace

void AdFreeDialog::onCreate() {
    kit::Dialog& box = kit::dialog(node(), "REMOVE ADS");
    box.closeButton().onClick.add(this, &AdFreeDialog::OnBtnBack);
    dialog = &box.node();

    Node& art = dialog->addChild("art").sized(kit::metrics::dialogInnerWidth, 380);
    kit::picture(art, "shop/glow", 480).node().at(0, -20);
    kit::picture(art, "shop/adfree", 290).node().at(0, -35);
    kit::picture(art, "shop/crown", 140).node().at(62, 138).rotation = -18;

    Node& badge = art.addChild("discount").sized(240, 84).at(-220, 110);
    badge.add<Shape>(kit::colors::red, ShapeStyle::round);
    badge.rotation = 12;
    // Must stay a direct child of the badge: the logic shows and hides the badge as this text's
    // parent.
    adfreeDiscountText = &kit::label(badge, "");
    adfreeDiscountText->node().stretchX(20, 20);

    Node& benefits = kit::column(*dialog, kit::metrics::dialogInnerWidth, 14).node();
    addBenefit(benefits, "No banners");
    addBenefit(benefits, "No ad breaks");
    addBenefit(benefits, "Pay once, keep forever");

    // The empty label creates the text that later takes the price, or the dots while the catalogue
    // is awaited.
    auto& buy = kit::button(*dialog, "buy", kit::Tone::Go).label("").onClick(this, &AdFreeDialog::OnBtnClick);
    adfreeBtn = &buy.control();
    adfreePriceText = &buy.text();
}

}  // namespace pellora

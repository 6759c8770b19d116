/*
 * Builds the sheet on which a test purchase is made: a dimmed screen, a panel at the bottom edge,
 * a card for the product and two buttons. It only builds nodes and passes taps on through the two
 * actions; what a purchase means is left to the caller. A tap on the buy button changes the sheet
 * before the action runs.
 */
#include "platform/store/StoreSheetLayout.h"

#include "engine/kit/Kit.h"
#include "engine/time/Tween.h"

namespace pellora::platform {

using namespace kit;

namespace {

constexpr float sheetHeight = 860;
constexpr float contentWidth = metrics::dialogWidth - metrics::margin;

/// A panel that stands on the bottom edge, with its lower corners out of sight. Returns its visible part.
Node& bottomSheet(Node& screen) {
    scrim(screen);
    // The panel is lowered by its corner radius and made taller by the same amount, so exactly
    // `sheetHeight` stays in view.
    Node& sheet = panel(screen, "sheet").node().anchor(Anchor::Bottom).at(0, -metrics::panelRadius);
    sheet.sized(std::min(Canvas::width(), metrics::pageWidth), sheetHeight + metrics::panelRadius);
    return sheet.addChild("content").anchor(Anchor::Top).sized(contentWidth, sheetHeight);
}

void addProductCard(Node& content, const Product& product) {
    Node& box = well(content, "product").node().anchor(Anchor::Top).at(0, -230).sized(contentWidth, 200);
    Node& tile = box.addChild("tile").anchor(Anchor::Left).at(30, 0).sized(140, 140);
    tile.add<Shape>(colors::raised, 32.0f);
    icon(tile, icons::cart, 76);

    // The tile ends at 30 + 140 = 170, so text that starts at 200 keeps a gap of 30.
    const auto addLine = [&](const std::string& text, float size, Color color, float y) {
        Text& line = label(box, text, size, color);
        line.alignment = Anchor::Left;
        line.node().at(0, y).stretchX(200, 30);
    };
    addLine(product.title, fontSize::body, colors::text, 36);
    addLine(product.localizedPrice, fontSize::heading, colors::gold, -32);
}

}  // namespace

void layOutStoreSheet(Node& canvas, const Product& product, Action onBuy, Action onCancel) {
    Node& content = bottomSheet(canvas.addChild("screen").stretch());
    label(content, "TEST PURCHASE", fontSize::title).node().anchor(Anchor::Top).at(0, -40);
    label(content, "This store is a sample. You will not be charged.", fontSize::small, colors::softText)
        .node()
        .anchor(Anchor::Top)
        .at(0, -152)
        .stretchX();
    addProductCard(content, product);

    // Shared with the spinner, which thus appears where the buttons were.
    constexpr float choicesY = -230;
    Node& choices = column(content, contentWidth).node().at(0, choicesY);
    auto& buy =
        button(choices, "store-buy", Tone::Go).sized(contentWidth, metrics::buttonHeight).label("BUY");
    button(choices, "store-cancel", Tone::Quiet)
        .sized(contentWidth, metrics::rowHeight)
        .label("CANCEL")
        .onClick(canvas, std::move(onCancel));

    // Both nodes are captured by reference, so they must live as long as this handler can be
    // called.
    buy.onClick(canvas, [&content, &choices, onBuy = std::move(onBuy)] {
        // Hidden before `onBuy` runs, so a second tap cannot start another payment.
        choices.setActive(false);
        Node& arc = spinner(content, metrics::buttonHeight);
        arc.parent()->at(0, choicesY);
        tween::rotateBy(arc, -360, 0.8f).repeat(Tween::forever).realTime();
        onBuy();
    });
}

}  // namespace pellora::platform

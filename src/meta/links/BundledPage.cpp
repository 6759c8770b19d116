/*
 * Shows a text asset as a scrolling page over the current scene, with one such page open at a
 * time. The text is read line by line into headings and paragraphs, and the page fades in on its
 * own persistent canvas.
 */
#include "meta/links/BundledPage.h"

#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/kit/Kit.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Tween.h"
#include "foundation/screens/ClosableScreen.h"

namespace pellora {

namespace {
using namespace kit;

constexpr std::string_view headingMark = "# ";
constexpr float fadeInSeconds = 0.15f;
/// Over the banner ad, and under the notices.
constexpr int sortOrder = Canvas::system + 50;

// Nothing resets this on closing: the check in `showBundledPage` relies on the handle turning
// empty once its node is destroyed.
Handle<Node> shownPage;

void addText(Node& sheet, const std::string& text) {
    for (const std::string& line : split(text, '\n')) {
        // "# Terms" becomes the heading "Terms"; empty lines are dropped.
        if (line.starts_with(headingMark)) {
            label(sheet, line.substr(headingMark.size()), fontSize::heading, colors::gold).alignment =
                Anchor::Left;
        } else if (!line.empty()) {
            paragraph(sheet, line).alignment = Anchor::TopLeft;
        }
    }
}
}  // namespace

void showBundledPage(std::string title, std::string_view asset) {
    if (shownPage) return;
    const std::string text = readAsset(asset);
    Node& canvas = scenes().createPersistent("bundled-page").add<Canvas>(sortOrder).node();
    shownPage = canvas;

    Page& frame = page(canvas, std::move(title));
    Node& sheet = card(scrollList(frame.body(), "reader").content(), "sheet").node();
    auto& layout = sheet.add<VerticalLayout>(metrics::gap);
    layout.padding = Insets::all(metrics::margin);
    layout.expandWidth = layout.fitContent = true;
    addText(sheet, text);

    const auto close = [&canvas] {
        playClick();
        canvas.destroy();
    };
    frame.closeButton().onClick.add(canvas, close);
    // Captured input shares the close button's handler, so both ways out destroy the canvas.
    input().capture(canvas, close);
    // Set before the tween, which fades from the current value.
    canvas.alpha = 0;
    tween::alpha(canvas, 1, fadeInSeconds);
}

}  // namespace pellora

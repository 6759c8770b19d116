#include "engine/kit/Frames.h"

#include "engine/kit/Icons.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Tween.h"

namespace pellora::kit {

namespace {
class StayPut : public Component {
    void onLateUpdate() override {
        const Vec2 slide = node().parent()->localPosition();
        node().setLocalPosition(-slide);
        // Full for a screen that only wobbles, gone for one that is off the canvas.
        node().alpha = clamp01(1.25f * (1 - std::abs(slide.x) / Canvas::width()));
    }
};

Handle<Node> shownToast;
}  // namespace

Image& backdrop(Node& parent) {
    const Sprite sky = Sprite::art("backdrop");
    const float width = std::max(sky.size().x, Canvas::width());
    Node& frame = parent.addChild("backdrop").stretch();
    frame.masks = true;
    return frame.addChild("sky").anchor(Anchor::Top).sized(width, Canvas::height()).add<Image>(sky);
}

Image& scrim(Node& screen) {
    auto& image = screen.addChild("scrim").sized(Canvas::width(), Canvas::height()).add<Image>(colors::scrim);
    image.blocksPointer = true;
    image.node().alpha = 0;
    image.node().add<StayPut>();
    return image;
}

void Dialog::onCreate() {
    auto& layout = node().sized(metrics::dialogWidth, 0).add<VerticalLayout>(36.0f);
    layout.padding = {metrics::dialogPadding, 48, metrics::dialogPadding, metrics::dialogPadding};
    layout.fitContent = true;
    title_ = &label(node(), std::move(firstTitle_), fontSize::title);
    title_->node().sized(metrics::dialogWidth - 240, 110).name = "title";
}

void Dialog::setTitle(std::string text) {
    title_->node().setActive(!text.empty());
    title_->setText(std::move(text));
}

Button& Dialog::closeButton() {
    Button& close = tapArea(node(), "close");
    close.node().anchor(Anchor::TopRight).at(-8, -8).sized(130, 130).add<LayoutItem>().ignored = true;
    icon(close.node(), icons::close, 54, colors::softText);
    return close;
}

Dialog& dialog(Node& screen, std::string title) {
    Image& dimming = scrim(screen);
    return panel(screen, "dialog").node().add<Dialog>(dimming, std::move(title));
}

float sideRoom() {
    return sideRoom(Canvas::width());
}

float sideRoom(float width) {
    return std::max(0.0f, (width - metrics::pageWidth) / 2);
}

void Page::onCreate() {
    Image& sky = backdrop(node());
    sky.blocksPointer = true;
    // Else the bright horizon flickers through the gaps of a list.
    sky.node().addChild("veil").stretch().add<Image>(colors::skyTop.withAlpha(0.6f));
    const float side = sideRoom();
    body_ = &node().addChild("body").stretch({side, metrics::headerHeight, side, 0});
    header_ =
        &node().addChild("header").anchor(Anchor::Top).sized(0, metrics::headerHeight).stretchX(side, side);

    constexpr float besideTitle = metrics::iconButtonSize + metrics::margin + metrics::gap;
    title_ = &label(*header_, std::move(firstTitle_), fontSize::title);
    title_->node().stretchX(besideTitle, besideTitle).name = "title";
    close_ = &iconButton(*header_, "close", icons::close).at(Anchor::Right, -metrics::margin, 0).control();
}

void Page::setBottomInset(float inset) {
    node().stretch({.bottom = inset});
}

Page& page(Node& screen, std::string title) {
    return screen.addChild("page").stretch().add<Page>(std::move(title));
}

void toast(const std::string& text) {
    constexpr float shownSeconds = 4;
    if (shownToast) shownToast->destroy();
    Node& canvas = scenes().createPersistent("toast").add<Canvas>(Canvas::system + 100).node();
    canvas.blocksPointer = false;
    shownToast = canvas;

    Shape& box = panel(canvas, "box");
    box.radius = metrics::cardRadius;
    box.setFill(colors::well);
    auto& layout =
        box.node().anchor(Anchor::Bottom).at(0, 260).sized(metrics::dialogWidth, 0).add<VerticalLayout>();
    layout.padding = Insets::all(32);
    layout.fitContent = true;
    paragraph(box.node(), text, metrics::dialogWidth - 64, fontSize::small).color = colors::text;

    tween::alpha(canvas, 0, 0.4f).delay(shownSeconds).realTime().onComplete(canvas, [&canvas] {
        canvas.destroy();
    });
}

}  // namespace pellora::kit

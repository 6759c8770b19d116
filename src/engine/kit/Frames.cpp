#include "engine/kit/Frames.h"

#include <algorithm>
#include <vector>

#include "engine/kit/Icons.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Tween.h"
#include "engine/ui/Control.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Layout.h"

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

/// Whether anything of the node shows: it is active and neither it nor a parent is faded out.
bool shows(const Node& node) {
    if (!node.activeInTree()) return false;
    for (const Node* each = &node; each; each = each->parent()) {
        if (each->alpha <= 0) return false;
    }
    return true;
}

/// What a notice must not cover: open dialogs, places marked to be kept clear, and every control that a press
/// would reach now. Controls that fill much of the screen (a board, a list) are surfaces rather than things
/// to press, and are left out.
std::vector<Rect> placesToKeepClear(const Rect& notice) {
    const Vec2 screen = screenSize();
    const auto onScreen = [&](const Rect& box) {
        return box.max.x > 0 && box.min.x < screen.x && box.max.y > 0 && box.min.y < screen.y;
    };
    const auto besideNotice = [&](const Rect& box) {
        return box.max.x > notice.min.x && box.min.x < notice.max.x;
    };
    std::vector<Rect> kept;
    for (const Dialog* dialog : scenes().findAll<Dialog>()) {
        const Rect box = dialog->node().worldBounds();
        if (onScreen(box) && besideNotice(box) && shows(dialog->node())) kept.push_back(box);
    }
    for (const KeepClear* place : scenes().findAll<KeepClear>()) {
        const Rect box = place->node().worldBounds();
        if (onScreen(box) && besideNotice(box) && shows(place->node())) kept.push_back(box);
    }
    std::vector<PlacedNode> drawOrder;
    collectDrawOrder(drawOrder);
    for (Control* control : scenes().findAll<Control>()) {
        const Rect box = control->node().worldBounds();
        const Vec2 size = box.size();
        if (size.x * size.y > screen.x * screen.y / 4 || !onScreen(box) || !besideNotice(box)) continue;
        if (shows(control->node()) && hitAt(box.centre(), drawOrder).control == control) kept.push_back(box);
    }
    return kept;
}

/// How far up a notice must move, in screen pixels, to stand clear of every dialog and control: 0 where it is
/// clear already, and also where no clear place is left above, since the notice must show all the same.
float liftClearOfControls(const Rect& notice) {
    const Vec2 screen = screenSize();
    const float gap = metrics::gap * Canvas::pixelsPerUnit();
    const std::vector<Rect> kept = placesToKeepClear(notice);
    const auto clearAt = [&](float lift) {
        return notice.max.y + lift <= screen.y - gap &&
               std::none_of(kept.begin(), kept.end(), [&](const Rect& box) {
                   return box.max.y > notice.min.y + lift && box.min.y < notice.max.y + lift;
               });
    };
    if (clearAt(0)) return 0;
    // The lowest place just above something kept clear.
    std::vector<float> lifts;
    lifts.reserve(kept.size());
    for (const Rect& box : kept) lifts.push_back(box.max.y + gap - notice.min.y);
    std::sort(lifts.begin(), lifts.end());
    const auto found =
        std::find_if(lifts.begin(), lifts.end(), [&](float lift) { return lift > 0 && clearAt(lift); });
    return found == lifts.end() ? 0 : *found;
}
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
    constexpr float aboveBottom = 260;
    auto& layout = box.node()
                       .anchor(Anchor::Bottom)
                       .at(0, aboveBottom)
                       .sized(metrics::dialogWidth, 0)
                       .add<VerticalLayout>();
    layout.padding = Insets::all(32);
    layout.fitContent = true;
    paragraph(box.node(), text, metrics::dialogWidth - 64, fontSize::small).color = colors::text;
    // Low on the screen, out of the way, unless that would hide a control or part of a dialog.
    layoutNow(canvas);
    const Rect placed = box.node().worldBounds();
    // Out of the way of the presses that look for what lies under it.
    canvas.setActive(false);
    const float lift = liftClearOfControls(placed);
    canvas.setActive(true);
    if (lift > 0) {
        box.node().at(0, aboveBottom + lift / Canvas::pixelsPerUnit());
        layoutNow(canvas);
    }

    tween::alpha(canvas, 0, 0.4f).delay(shownSeconds).realTime().onComplete(canvas, [&canvas] {
        canvas.destroy();
    });
}

}  // namespace pellora::kit

/*
 * Builds the bar in layers from back to front: the ground with its dim captions, the sliding
 * marker, the slots with icons and raised labels, and a clear cover on top. Each tab gets an entry
 * that points at its nodes, and the animation code works through these entries alone. The home tab
 * must be added before its entry is copied for the types that have no slot. Captions are found
 * again by a name made from the slot's name, so slot names must differ.
 */
#include "engine/kit/Kit.h"
#include "meta/home/BottomBarAnimated.h"

namespace pellora {

namespace {
constexpr float barHeight = kit::metrics::tabBarHeight;
constexpr float widestRow = 1240;
constexpr int slotCount = 5;
constexpr float iconSize = 66;
constexpr float iconY = 12;
constexpr float captionY = -50;
constexpr float selectedCaptionY = -30;
constexpr float markerRadius = 40;
constexpr Color barColor = Color::hex(0x1A1247);

std::string captionName(std::string_view slot) {
    return "caption-" + std::string(slot);
}

float slotWidth() {
    // A canvas 1080 wide gives slots of 216, and from 1240 upwards they stay at 248, centred in
    // the bar.
    return std::min(Canvas::width(), widestRow) / slotCount;
}

Node& addCover(Node& bar, const char* name) {
    auto& cover = bar.addChild(name).stretch().add<Image>(barColor);
    // Takes the presses that land on it, so they do not reach what lies below.
    cover.blocksPointer = true;
    return cover.node();
}

/// It rests at local y 0.
Node& addIcon(Node& slot, const char* glyph) {
    // The icon hangs from a node that carries the offset of 12. So the tweens can lower it to 0
    // and raise it to a fixed lift without knowing where it stands in the slot.
    return kit::icon(slot.addChild("rest").at(0, iconY), glyph, iconSize, kit::colors::faintText).node();
}
}  // namespace

Node& BottomBarAnimated::captionOf(const UIBtnsData& entry) const {
    // The result is used unchecked, so an entry's button must come from `addSlot`, which makes the
    // matching caption.
    return *ground_->find(captionName(entry.btn->name));
}

void BottomBarAnimated::buildLayout() {
    node().anchor(Anchor::Bottom).sized(0, barHeight).stretchX();
    ground_ = &addCover(node(), "ground");

    // The marker runs on below the screen, which hides its lower corners.
    const kit::ToneColors violet = kit::colorsOf(kit::Tone::Plain);
    // This node draws nothing here and serves as a measure. The marker takes its size times 1.2,
    // so for a slot of 216 it is 216 * 0.78 * 1.2, about 202 wide.
    btnBgRect = &ground_->addChild("tab-size").sized(slotWidth() * 0.78f, barHeight);
    // Added after the ground and before the slots, so the marker covers the dim captions but not
    // the icons.
    selectedBgRect = &node().addChild("selection").anchor(Anchor::Bottom).sized(slotWidth(), barHeight);
    selectedBgRect->addChild("marker")
        .stretch({.bottom = -markerRadius})
        .add<Shape>(ShapeStyle{markerRadius, violet.top, violet.bottom});

    addTab(BottomButtonType::Shop, "shop", kit::icons::cart, "Shop", -2);
    addTab(BottomButtonType::Leaderboard, "leaderboard", kit::icons::trophy, "Ranks", -1);
    addTab(BottomButtonType::Home, "home", kit::icons::home, "Home", 0);
    addTab(BottomButtonType::achiv, "rate", kit::icons::star, "Rate", 2);

    // Made without `addTab`, so it carries no tab type and no click handler of the bar. Whoever
    // takes it from `dailyButton` connects it.
    dailyButton_ = &addSlot("daily", "Daily", 1);
    Node& dailyIcon = addIcon(dailyButton_->node(), kit::icons::gift);
    // The badge hangs from the icon and so rises and grows with it.
    dailyBadge_ = &kit::badge(dailyIcon).node().sized(32, 32).at(8, 10);
    dailyEntry_ = {BottomButtonType::None, &dailyIcon, &addRaisedLabel(dailyButton_->node(), "Daily"),
                   &dailyButton_->node()};

    // A copy, since its type changes and `push_back` may move the entries in memory. The node
    // pointers inside stay shared with the home tab.
    UIBtnsData bareHome = entryOf(BottomButtonType::Home);
    bareHome.type = BottomButtonType::None;
    uIBtnsDatas.push_back(bareHome);

    // These two have no slot: the home screen's own buttons open them, so the home tab stays chosen.
    for (const BottomButtonType type : {BottomButtonType::settings, BottomButtonType::Share}) {
        UIBtnsData fromHome = entryOf(BottomButtonType::Home);
        fromHome.type = type;
        uIBtnsDatas.push_back(fromHome);
    }

    // Added last, so it lies over all the slots.
    loadingImage = &addCover(node(), "loading");
    // It only holds presses off until the bar has started; the bar itself is in sight from the first frame.
    loadingImage->get<Image>()->color = Color::clear();
}

Button& BottomBarAnimated::addSlot(const char* name, const char* caption, int place) {
    // Places count from the middle: with slots of 216, place -2 is at -432 and place 2 at 432.
    const float x = static_cast<float>(place) * slotWidth();
    kit::label(*ground_, caption, kit::fontSize::small, kit::colors::faintText).node().at(x, captionY).name =
        captionName(name);
    Button& button = kit::tapArea(node(), name);
    button.node().sized(slotWidth(), barHeight).at(x, 0);
    return button;
}

void BottomBarAnimated::addTab(BottomButtonType type, const char* name, const char* glyph,
                               const char* caption, int place) {
    Button& button = addSlot(name, caption, place);
    Node& slot = button.node();
    const auto& tab = slot.add<BottomBarBtnType>(type);
    // The captured component sits on the same node as the button that calls this.
    button.onClick.add(this, [this, &tab] { OnBtnClick(tab); });

    Node& image = addIcon(slot, glyph);
    uIBtnsDatas.push_back({type, &image, &addRaisedLabel(slot, caption), &slot});
}

Node& BottomBarAnimated::addRaisedLabel(Node& slot, const char* caption) {
    Node& text = kit::label(slot, caption, kit::fontSize::body).node().at(0, selectedCaptionY);
    text.name = "raised-" + slot.name;
    // Hidden until `raiseOnly` grows it to full size.
    text.scale = Vec2(0);
    return text;
}

}  // namespace pellora

#include "engine/kit/Kit.h"
#include "meta/home/BottomBarAnimated.h"

namespace pellora {

namespace {
constexpr float barHeight = kit::metrics::tabBarHeight;
constexpr float iconSize = 64;
constexpr float markerRadius = 40;
constexpr Color barColor = Color::hex(0x1A1247);

/// Seven slots, and room at each end for the selection, which is wider than a slot.
float slotWidth() {
    return std::min(Canvas::width(), 1240.0f) / 7.3f;
}

Node& addCover(Node& bar, const char* name) {
    auto& cover = bar.addChild(name).stretch().add<Image>(barColor);
    cover.blocksPointer = true;
    return cover.node();
}
}  // namespace

void BottomBarAnimated::buildLayout() {
    node().anchor(Anchor::Bottom).sized(0, barHeight).stretchX();
    addCover(node(), "ground");

    // The marker runs on below the screen, which hides its lower corners.
    const kit::ToneColors violet = kit::colorsOf(kit::Tone::Plain);
    selectedBgRect = &node().addChild("selection").anchor(Anchor::Bottom).sized(slotWidth(), barHeight);
    selectedBgRect->addChild("marker")
        .stretch({.bottom = -markerRadius})
        .add<Shape>(ShapeStyle{markerRadius, violet.top, violet.bottom});

    addTab(BottomButtonType::Shop, "shop", kit::icons::cart, "Shop", -3);
    addTab(BottomButtonType::Leaderboard, "leaderboard", kit::icons::trophy, "Ranks", -2);
    addTab(BottomButtonType::Home, "home", kit::icons::home, "Home", 0);
    addTab(BottomButtonType::achiv, "rate", kit::icons::star, "Rate", 1);
    addTab(BottomButtonType::Share, "share", kit::icons::share, "Share", 2);
    addTab(BottomButtonType::settings, "settings", kit::icons::gear, "Settings", 3);

    UIBtnsData bareHome = entryOf(BottomButtonType::Home);
    bareHome.type = BottomButtonType::None;
    uIBtnsDatas.push_back(bareHome);
    btnBgRect = bareHome.btn;

    dailyButton_ = &addSlot("daily", -1);
    Node& gift = kit::icon(dailyButton_->node(), kit::icons::gift, iconSize, kit::colors::faintText).node();
    dailyBadge_ = &kit::badge(gift).node().sized(30, 30).at(-4, 4);

    loadingImage = &addCover(node(), "loading");
}

Button& BottomBarAnimated::addSlot(const char* name, int place) {
    Button& button = kit::tapArea(node(), name);
    button.node().sized(slotWidth(), barHeight).at(static_cast<float>(place) * slotWidth(), 0);
    return button;
}

void BottomBarAnimated::addTab(BottomButtonType type, const char* name, const char* glyph,
                               const char* caption, int place) {
    Button& button = addSlot(name, place);
    Node& slot = button.node();
    const auto& tab = slot.add<BottomBarBtnType>(type);
    button.onClick.add(this, [this, &tab] { OnBtnClick(tab); });

    Node& image = kit::icon(slot, glyph, iconSize, kit::colors::faintText).node();
    Node& text = kit::label(slot, caption, kit::fontSize::small).node().sized(slotWidth(), 50).at(0, -32);
    text.scale = Vec2(0);
    uIBtnsDatas.push_back({type, &image, &text, &slot});
}

}  // namespace pellora

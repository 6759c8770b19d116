/*
 * Builds the leaderboard page once, then changes only its geometry. The header holds the portrait
 * button, the body holds the tabs, the list with its two notices, and a separate own-rank row at
 * the bottom. That row is either parked far below the page or raised, and the list's bottom inset
 * changes with it so the two do not overlap. Rows come from `playerRow`, both for the list and for
 * the own-rank row, so they look alike.
 */
#include "meta/leaderboard/LeaderBoardLayout.h"

#include "engine/core/Strings.h"
#include "engine/gfx/Emoji.h"
#include "engine/kit/Kit.h"
#include "engine/time/Tween.h"
#include "foundation/text/Texts.h"

namespace pellora {

namespace {
using kit::metrics::margin;

constexpr float tabsHeight = 124;
// The list starts at 142, which is 18 below the tabs.
constexpr float listTop = tabsHeight + 18;
constexpr float rowHeight = 120;
constexpr float rowSpacing = 12;
/// The selected tab of the home bar rises this far into the page.
constexpr float listBottom = 40;

/// Heights above the bottom of the page while the own-rank row is raised.
constexpr float raisedRowTop = 160;
// The raised row reaches up to 160, so the list ends 10 above it.
constexpr float raisedListBottom = 170;
// Far below the page, so that a raise starts out of sight.
constexpr float parkedY = -2600;
constexpr float raiseSeconds = 0.7f;
constexpr Ease raiseEase{Ease::OutElastic, 0.1f, 0.5f};

// The length of this array also decides how many places get a medal.
constexpr Color medals[] = {kit::colors::gold, Color::hex(0xDDE3F5), Color::hex(0xF0A05A)};

// The picture is set later and may have another shape than its box, so the aspect is kept to avoid
// stretching it.
Image& fittedImage(Node& node) {
    auto& image = node.add<Image>();
    image.keepAspect = true;
    return image;
}

/// On the podium it sits on a medal.
Text& placeLabel(Node& row, int place) {
    Node& box = row.addChild("place").anchor(Anchor::Left).at(14, 0).sized(104, 92);
    // Places count from 0, so 0 to 2 get a medal and 3 onwards a plain label. The own-rank row
    // passes 3 to get the plain one.
    if (place >= std::ssize(medals)) {
        Text& label = kit::label(box, "", kit::fontSize::body, kit::colors::softText);
        label.node().stretch();
        return label;
    }
    const Color metal = medals[place];
    box.addChild("medal").sized(78, 78).add<Shape>(
        ShapeStyle{ShapeStyle::round, metal, metal.shaded(0.85f), 6, metal.shaded(0.7f)});
    Text& label = kit::label(box, "", kit::fontSize::body, kit::colors::well);
    label.shadowOffset = {0, 0};
    return label;
}

// Creates an empty row and hands its parts over through the `ListviewItem` pointers, to be filled
// later. `place` affects only the medal, not the number shown.
ListviewItem& playerRow(Node& parent, int place) {
    auto& item = parent.addChild("player").sized(0, rowHeight).add<ListviewItem>();
    item.backgroundImage = &item.node().add<Image>();
    Node& face = item.node().addChild("face").stretch({.bottom = 6});
    item.indexText = &placeLabel(face, place);

    Node& tile = kit::card(face, "portrait", 24).node().anchor(Anchor::Left).at(124, 0).sized(90, 90);
    item.leftImageButton = &tile.add<Button>();
    item.leftImage = &fittedImage(tile.addChild("picture").stretch(Insets::all(8)));
    item.leftImage2 = &fittedImage(face.addChild("flag").anchor(Anchor::Left).at(228, 0).sized(58, 58));

    item.leftText1 = &kit::label(face, "", 44);
    item.leftText1->alignment = Anchor::Left;
    // The score box takes 176 plus its 28 from the right edge, 204 in all, so an inset of 216
    // keeps a long name 12 away from it.
    item.leftText1->node().stretchX(300, 216);
    item.rightText1 = &kit::label(face, "", kit::fontSize::body, kit::colors::gold);
    item.rightText1->alignment = Anchor::Right;
    item.rightText1->node().anchor(Anchor::Right).at(-28, 0).sized(176, 64);
    return item;
}

// Shared by the own-rank row and the list's two reference points, so a pinned row has the same
// height and margins wherever it sits.
Node& rowSlot(Node& node, Anchor edge) {
    return node.anchor(edge).sized(0, rowHeight).stretchX(margin, margin);
}

struct Tab {
    Button& button;
    Node& caption;
};

// The look of a tab follows the button's interactable state alone. Whoever selects a tab only has
// to make it not interactable and the others interactable.
Tab addTab(Node& bar, std::string name) {
    constexpr float restingAlpha = 0.65f;
    Button& button = kit::tapArea(bar, std::move(name));
    const kit::ToneColors tone = kit::colorsOf(kit::Tone::Plain);
    Node& highlight = button.node().addChild("highlight").stretch().setActive(false);
    highlight.add<Shape>(ShapeStyle{32, tone.top, tone.bottom});
    Node& caption = kit::row(button.node(), 60, 14).node();
    kit::keepWithinParent(caption, 16);
    caption.alpha = restingAlpha;
    // The captured nodes are children of the button, which also owns the listener, so the
    // references hold as long as it can fire.
    button.onInteractableChanged.add(button, [&highlight, &caption](bool selectable) {
        highlight.setActive(!selectable);
        caption.alpha = selectable ? restingAlpha : 1;
    });
    return {button, caption};
}

// The name serves as node name and caption: "league" shows as "LEAGUE".
Button& addIconTab(Node& bar, const char* name, const char* icon) {
    const Tab tab = addTab(bar, name);
    kit::icon(tab.caption, icon, 44);
    kit::word(tab.caption, toUpper(name));
    return tab.button;
}
}  // namespace

// The order matters: the notices hang from the list node, so `addList` comes before them.
// `hideOwnRank` comes last because it needs both `userLB` and the list, and it gives the list its
// first top and bottom insets.
LeaderBoardLayout::LeaderBoardLayout(Node& screen)
    : page(kit::page(screen, toUpper(Texts::ButtonsTexts::leaderboard))) {
    addUserImage();
    addTabs();
    addList();
    addEmptyNotice();
    addLoneNotice();

    userLB = &playerRow(page.body(), std::size(medals));
    userLB->indexText->fontSize = kit::fontSize::small;
    userLB->indexText->color = kit::colors::text;
    rowSlot(userLB->node(), Anchor::Bottom).name = "own-rank";
    hideOwnRank();
}

// Both pictures are sliced with the same 44 border, so the corners keep their shape at every row
// width and swapping them moves nothing.
Sprite LeaderBoardLayout::rowBackground(bool isOwnRow) {
    return Sprite::art(isOwnRow ? "ranks/own-row" : "ranks/row").sliced(Insets::all(44));
}

void LeaderBoardLayout::addUserImage() {
    constexpr float size = kit::metrics::iconButtonSize;
    kit::ThickButton& button =
        kit::button(page.header(), "rename").sized(size, size).at(Anchor::Left, margin, 0);
    btnUserImage = &button.control();
    userImage = &fittedImage(button.face().addChild("picture").stretch(Insets::all(13)));

    const kit::ToneColors green = kit::colorsOf(kit::Tone::Go);
    Node& badge = button.face().addChild("edit").anchor(Anchor::BottomRight).at(14, -16).sized(50, 50);
    badge.add<Shape>(ShapeStyle{ShapeStyle::round, green.top, green.bottom});
    kit::icon(badge, kit::icons::pencil, 30);
}

void LeaderBoardLayout::addTabs() {
    Node& bar = kit::card(page.body(), "tabs").node();
    auto& layout =
        bar.anchor(Anchor::Top).sized(0, tabsHeight).stretchX(margin, margin).add<HorizontalLayout>();
    layout.padding = Insets::all(10);
    layout.expandWidth = layout.expandHeight = true;

    btnGroup = &addIconTab(bar, "league", kit::icons::users);
    btnGlobal = &addIconTab(bar, "global", kit::icons::globe);
    const Tab country = addTab(bar, "country");
    btnCountry = &country.button;
    // Flag and country name stay blank here; unlike the other two tabs, their content depends on
    // the player.
    tabFlagImage = &fittedImage(country.caption.addChild("flag").sized(68, 68));
    countryText = &kit::word(country.caption, "");
}

void LeaderBoardLayout::addList() {
    listRect = &page.body().addChild("list");
    ScrollView& view = kit::scrollList(*listRect, "players", rowSpacing);
    // The last row must be able to rise clear of the pinned copy.
    view.content().get<VerticalLayout>()->padding.bottom = rowHeight / 2 + rowSpacing;

    // `playerRow` is passed as the factory with which the manager makes its rows.
    lvLeaderboard = &listRect->add<ListViewManager>(view, playerRow);
    lvLeaderboard->playerPlaceHolder = emojiSprite("👤");
    // The reference points hang from the list node and not from the scrolled content, so they stay
    // put while the rows move.
    lvLeaderboard->topRefPoint = rowSlot(listRect->addChild("top"), Anchor::Top);
    lvLeaderboard->bottomRefPoint = rowSlot(listRect->addChild("bottom"), Anchor::Bottom);
    lvLeaderboard->createItems(lvLeaderboard->loadedItemCount);
    lvLeaderboard->initListviewManager(0, false);
}

void LeaderBoardLayout::addEmptyNotice() {
    emptyNotice = &kit::column(*listRect, kit::metrics::dialogInnerWidth).node().at(0, 160).setActive(false);
    kit::icon(*emptyNotice, kit::icons::trophy, 240, kit::colors::gold);
    kit::label(*emptyNotice, "NO SCORES YET", kit::fontSize::title);
    kit::paragraph(*emptyNotice, "First place is there for the taking!");
}

void LeaderBoardLayout::addLoneNotice() {
    // One row, two gaps and 60 more: 120 + 24 + 60 = 204 below the top of the list, which clears
    // the single row above.
    const float belowFirstRow = rowHeight + 2 * rowSpacing + 60;
    loneNotice = &kit::column(*listRect, kit::metrics::dialogInnerWidth)
                      .node()
                      .anchor(Anchor::Top)
                      .at(0, -belowFirstRow)
                      .setActive(false);
    kit::icon(*loneNotice, kit::icons::users, 150, kit::colors::faintText);
    kit::label(*loneNotice, "JUST YOU SO FAR", kit::fontSize::heading);
    kit::paragraph(*loneNotice, "Other players show up here as they set their scores.");
}

void LeaderBoardLayout::setBottomBar(bool shown) {
    page.setBottomInset(shown ? kit::metrics::tabBarHeight : 0);
}

// The list is shortened at once, while the row travels. The target is the row's centre: with the
// body's bottom at -800, y is -800 + 160 - 60 = -700, so the row spans 40 to 160 above the bottom.
void LeaderBoardLayout::raiseOwnRank() {
    setListBottom(raisedListBottom);
    const float y = page.body().rect().min.y + raisedRowTop - rowHeight / 2;
    tween::moveLocalY(userLB->node().setActive(true), y, raiseSeconds).ease(raiseEase);
}

void LeaderBoardLayout::hideOwnRank() {
    // A raise may still be running, and it would go on moving the row after it was parked.
    tween::cancel(userLB->node());
    // Parking it again makes the next raise start from below instead of from where the last one
    // ended.
    userLB->node().setActive(false).setLocalPosition({0, parkedY});
    setListBottom(listBottom);
}

// The top inset is passed each time together with the bottom one, so both are set by every change.
void LeaderBoardLayout::setListBottom(float inset) {
    listRect->stretch({.top = listTop, .bottom = inset});
}

}  // namespace pellora

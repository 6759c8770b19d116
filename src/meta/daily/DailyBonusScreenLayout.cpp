/*
 * Builds the node tree of the daily bonus dialog and hands the parts that change later to the
 * screen's fields, leaving their texts empty. The dialog stacks three blocks: the month's bar with
 * its gifts, the seven streak days, and the row of claim buttons. The free helpers make one cell
 * each, and `onCreate` runs the builders in the order the blocks stand. Children added later lie
 * over earlier ones, so the order of calls inside a builder also decides what covers what.
 */
#include "engine/audio/AudioSource.h"
#include "engine/kit/Kit.h"
#include "foundation/sound/SoundClips.h"
#include "meta/daily/DailyBonusScreen.h"

namespace pellora {

namespace {
constexpr float boxWidth = 940;
constexpr float innerWidth = boxWidth - 2 * kit::metrics::dialogPadding;
constexpr float cellGap = 18;
constexpr int columns = 3;
// Three cells and the two gaps between them fill `innerWidth` exactly, so a new column count or
// gap resizes the cells without breaking the row.
constexpr Vec2 daySize{(innerWidth - (columns - 1) * cellGap) / columns, 236};
constexpr float chestSize = 200;
constexpr float giftSize = 124;
constexpr float trackWidth = 640;
constexpr float trackY = -34;
constexpr float giftY = 62;
constexpr float captionY = -96;

// Button, cell component and background shape all sit on one node, so the whole cell takes the
// press. The caller fills in the remaining pointers, which differ between days and gifts.
DailyBonusItem_main& addCell(Node& parent, std::string name, Vec2 size) {
    Button& button = kit::tapArea(parent, std::move(name));
    auto& cell = button.node().sized(size.x, size.y).add<DailyBonusItem_main>();
    cell.btn = &button;
    cell.bgImage = &cell.node().add<Shape>(kit::colors::raised, 34.0f);
    return cell;
}

Node& addTick(Node& cell) {
    Node& tick = cell.addChild("tick").sized(88, 88);
    tick.add<Shape>(ShapeStyle{ShapeStyle::round, kit::colors::green, kit::colors::green, 6});
    kit::icon(tick, kit::icons::check, 52);
    return tick;
}

DailyBonusItem_main& addDay(Node& grid, int index) {
    auto& cell = addCell(grid, fmt::format("day-{}", index + 1), daySize);
    cell.dayText = &kit::label(cell.node(), "", kit::fontSize::small);
    cell.dayText->node().at(0, 80);
    // The gem grows by 4 a day, from 84 on the first day to 104 on the sixth. The seventh cell
    // replaces its picture and size afterwards.
    cell.diaImage = &kit::picture(cell.node(), "gem", 84 + 4 * static_cast<float>(index));
    cell.qtyText = &kit::label(cell.node(), "", 54, kit::colors::gold);
    cell.qtyText->node().at(0, -78);
    cell.tickImage = &addTick(cell.node()).at(0, -2);
    return cell;
}

DailyBonusItem_main& addGift(Node& month, int index) {
    auto& cell = addCell(month, fmt::format("gift-{}", index + 1), Vec2(giftSize));
    cell.giftImage = &kit::picture(cell.node(), fmt::format("daily/gift-{}", index), 92);
    cell.dayText = &kit::label(cell.node(), "", kit::fontSize::small, kit::colors::softText);
    // The label hangs from the gift's node, which itself stands at `giftY`. Taking that off, -96 -
    // 62 = -158, puts the caption at `captionY` as seen from the month card.
    cell.dayText->node().at(0, captionY - giftY);
    cell.tickImage = &addTick(cell.node());
    return cell;
}
}  // namespace

void DailyBonusScreen::onCreate() {
    kit::Dialog& box = kit::dialog(node(), "DAILY BONUS");
    box.closeButton().onClick.add(this, &DailyBonusScreen::OnBtnBack);
    dialog = &box.node().sized(boxWidth, 0);
    // The body pops up, in the room above the tab bar; the dialog's own scale fits it to the screen.
    dialog->setParent(
        node().addChild("body").stretch({.top = 130, .bottom = kit::metrics::tabBarHeight + 30}));
    // Sets the gap between the blocks, which the builders below add from top to bottom.
    dialog->get<VerticalLayout>()->spacing = kit::metrics::gap;

    buildMonth();
    buildStreak();
    buildButtons();
    topGiftAudioSource = &node().add<AudioSource>(soundClips().topGiftSound);
    mainGiftAudioSource = &node().add<AudioSource>(soundClips().mainGiftSound);
}

void DailyBonusScreen::buildMonth() {
    Node& month = kit::card(*dialog, "month").node().sized(innerWidth, 280);
    // The left end of the bar, from which the day counter and the gifts are also placed. Move it
    // and all of them follow.
    const float trackStart = -innerWidth / 2 + 100;
    barFillImage = &kit::progressBar(month, trackWidth, 40);
    // The returned image is only the fill, so its parent, the track, is what gets moved. Its
    // centre lies half a width, 320, right of `trackStart`, which puts the left end on
    // `trackStart`.
    Node& track = barFillImage->node().parent()->at(trackStart + trackWidth / 2, trackY);
    track.get<Shape>()->setFill(kit::colors::panel);

    Node& count = month.addChild("days").sized(96, 96).at(trackStart - 32, trackY);
    count.add<Shape>(
        ShapeStyle{ShapeStyle::round, kit::colors::well, kit::colors::well, 6, kit::colors::gold});
    topDayText = &kit::label(count, "", kit::fontSize::body, kit::colors::gold);
    topDayText->node().stretchX(12, 12);
    kit::label(count, "DAYS", kit::fontSize::tiny, kit::colors::softText).node().at(0, 76);

    // Added before the gifts so that the glow lies behind them, while the burst further down is
    // added after them and covers them.
    topParticle = &kit::picture(month, "shop/glow", 260).node();
    for (int index = 0; index < DailyCalendar::giftCount; ++index) {
        const float share = static_cast<float>(index + 1) / DailyCalendar::giftCount;
        monthlyItems[index] = &addGift(month, index);
        // The gifts stand at even quarters of the bar, 160, 320, 480 and 640 from its start,
        // although the day counts that unlock them are not evenly spaced.
        // `DailyCalendar::monthFill` bends the fill to match.
        monthlyItems[index]->node().at(trackStart + trackWidth * share, giftY);
        // The four gifts share one handler and pass it no index here.
        monthlyItems[index]->btn->onClick.add(this, &DailyBonusScreen::onBtnClaimClick_top);
    }

    topParticlesAnimRect = &kit::picture(month, "daily/burst-0", 260);
    topAnimText = &kit::label(topParticlesAnimRect->node(), "", kit::fontSize::heading, kit::colors::gold);
    topAnimText->outlineWidth = 5;
    topAnimText->outlineColor = kit::colors::well;
    topAnimText->node().at(0, 84);
}

void DailyBonusScreen::buildStreak() {
    Node& streak = kit::column(*dialog, innerWidth, cellGap).node();
    Node& grid = streak.addChild("week").sized(innerWidth, 0);
    // The grid starts with no height and takes it from its content: six days in three columns make
    // two rows.
    grid.add<GridLayout>(daySize, Vec2(cellGap), columns).fitContent = true;
    for (int index = 0; index < DailyCalendar::streakDays - 1; ++index)
        mainItems[index] = &addDay(grid, index);

    // The last day is a wide cell with a chest.
    DailyBonusItem_main& last = addDay(streak, DailyCalendar::streakDays - 1);
    // The seventh cell is made by the same helper but hangs from the column under the grid, so it
    // can be as wide as the whole row. It still goes into `mainItems`, where it is handled like
    // the other days.
    mainItems.back() = &last;
    constexpr float captionX = -130;
    constexpr float chestX = 130;
    constexpr float prizeX = 320;
    last.node().sized(innerWidth, daySize.y);
    last.dayText->fontSize = kit::fontSize::heading;
    last.dayText->node().sized(daySize.x, 90).at(captionX, 28);
    kit::label(last.node(), "Mystery chest", kit::fontSize::small, kit::colors::gold)
        .node()
        .at(captionX, -38);
    last.qtyText->fontSize = kit::fontSize::title;
    last.qtyText->node().sized(140, 110).at(prizeX, 0);
    // The gem made by `addDay` is turned into the closed chest by changing its sprite, so
    // `diaImage` stays valid for this cell too.
    last.diaImage->sprite = Sprite::art("daily/chest-0");
    last.diaImage->node().sized(chestSize, chestSize).at(chestX, 12);
    // A second chest lies exactly over the first one, as a separate node for the animation.
    lastMainDRAnimRect = &kit::picture(last.node(), "daily/chest-0", chestSize);
    lastMainDRAnimRect->node().placeLike(last.diaImage->node());
    // The animated chest was added after the tick and would cover it, so the tick is brought
    // forward again.
    last.tickImage->at(chestX + 90, -56).bringToFront();
    // The glow is added last but moved to the first place, behind the texts and the chest.
    kit::picture(last.node(), "shop/glow", daySize.y).node().at(chestX, 0).setSiblingIndex(0);

    // Every day cell runs the same handler as the claim button, so a press on a cell does not say
    // which day was meant.
    for (DailyBonusItem_main* cell : mainItems)
        cell->btn->onClick.add(this, &DailyBonusScreen::onBtnClaimClick_main);
}

void DailyBonusScreen::buildButtons() {
    // Two buttons and the gap between them fill the row.
    constexpr float width = (innerWidth - kit::metrics::gap) / 2;
    constexpr float height = kit::metrics::buttonHeight;
    Node& row = kit::row(*dialog, height).node();

    auto& claim = kit::button(row, "claim", kit::Tone::Go).sized(width, height).label("CLAIM");
    btnClaim = &claim.onClick(this, &DailyBonusScreen::onBtnClaimClick_main).control();
    auto& twice = kit::button(row, "claim-2x", kit::Tone::Video).sized(width, height);
    twice.icon(kit::icons::video).label("CLAIM x2").onClick(this, &DailyBonusScreen::onBtnClaim2xClick);
    btnClaim2x = &twice.control();

    timerText = &kit::label(row, "", 56, kit::colors::softText);
    // The timer is as wide as both buttons and their gap together, so the row has room for either
    // the timer or the buttons, not for all three at once.
    timerText->node().sized(innerWidth, height);

    auto& shortcut = kit::iconButton(*dialog, "next-day", kit::icons::forward, kit::Tone::Quiet);
    testBtn = &shortcut.at(Anchor::TopLeft, 36, -40).onClick(this, &DailyBonusScreen::test).node();
    // Without this the dialog's vertical layout would place the button as one more block, instead
    // of leaving it in the corner.
    testBtn->add<LayoutItem>().ignored = true;
}

}  // namespace pellora

/*
 * Lets the player pick a board theme from a grid with one tile for each gameplay theme. A tap only
 * records and highlights a choice, which goes to `ThemeManager` when Select is pressed. `onCreate`
 * builds the tiles and fills two maps keyed by theme type, `frames_` and `currentMarks_`; the
 * later methods walk these to show the choice and the theme in use.
 */
#include "session/dialogs/GamePlayThemeSelectorScreen.h"

#include "engine/kit/Kit.h"
#include "foundation/dialogs/DialogSize.h"
#include "session/dialogs/DialogData.h"

namespace pellora {

using namespace kit;

namespace {
constexpr int tileColumns = 3;
constexpr float tileGap = 18;
// Three tiles and two gaps fill the row exactly: an inner width of 636 would give (636 - 2 * 18) /
// 3 = 200.
constexpr Vec2 tileSize{(metrics::dialogInnerWidth - (tileColumns - 1) * tileGap) / tileColumns, 196};
constexpr float tileRadius = 28;
// Four swatches of 40 with three gaps of 6 take 178 units across.
constexpr int swatchColumns = 4;
constexpr float swatchSize = 40;
constexpr float swatchGap = 6;
constexpr float markSize = 56;
constexpr float markInset = 4;
}  // namespace

void GamePlayThemeSelectorScreen::onCreate() {
    Dialog& box = kit::dialog(node(), "THEMES");
    dialog = &box.node();
    box.closeButton().onClick.add(this, &GamePlayThemeSelectorScreen::OnBtnCancelClick);
    currentThemeText = &label(box, "", fontSize::body, colors::softText);

    // One unit more than the tiles and gaps add up to, which leaves room for rounding in the tile
    // width.
    Node& grid = box.node().addChild("themes").sized(metrics::dialogInnerWidth + 1, 0);
    grid.add<GridLayout>(tileSize, Vec2(tileGap), tileColumns).fitContent = true;
    for (const ThemeData& theme : ThemeManager::Instance().gameplayThemes) addTile(grid, theme);

    selectThemeText = &label(box, "", fontSize::body, colors::gold);
    // Needs both the tiles and `selectThemeText`, so it can't move further up.
    showSelection();

    constexpr float width = (metrics::dialogInnerWidth - metrics::gap) / 2;
    Node& answers = row(box, metrics::rowHeight).node();
    button(answers, "theme-cancel")
        .sized(width, metrics::rowHeight)
        .label("CANCEL")
        .onClick(this, &GamePlayThemeSelectorScreen::OnBtnCancelClick);
    button(answers, "theme-select", Tone::Go)
        .sized(width, metrics::rowHeight)
        .label("SELECT")
        .onClick(this, &GamePlayThemeSelectorScreen::OnBtnSelectClick);
}

void GamePlayThemeSelectorScreen::addTile(Node& grid, const ThemeData& theme) {
    // The tap handler captures this copy, so it doesn't depend on `theme` once the tile is built.
    const ThemeType type = theme.themeType;
    Button& tile = tapArea(grid, fmt::format("theme-{}", nameOf(type)));
    tile.onClick.add(this, [this, type] { OnBtnThemeSelectClick(type); });
    frames_[type] = &tile.node().add<Shape>(theme.boardData.color, tileRadius);

    // The 48 units left free at the bottom are for the theme's name.
    Node& swatches = tile.node().addChild("swatches").stretch({.bottom = 48});
    swatches.add<GridLayout>(Vec2(swatchSize), Vec2(swatchGap), swatchColumns);
    for (const SandColorData& sand : theme.sandColorData)
        swatches.addChild("swatch").add<Shape>(sand.color, 8.0f);
    label(tile.node(), std::string(nameOf(type)), fontSize::small)
        .node()
        .anchor(Anchor::Bottom)
        .at(0, 14)
        .stretchX(12, 12);

    Node& mark = tile.node()
                     .addChild("current")
                     .anchor(Anchor::TopRight)
                     .pivot(Anchor::Centre)
                     .at(-markInset, -markInset)
                     .sized(markSize, markSize);
    // The mark sits on the tile's corner by its anchor, so layouts must pass over it.
    mark.add<LayoutItem>().ignored = true;
    const ToneColors go = colorsOf(Tone::Go);
    mark.add<Shape>(ShapeStyle{ShapeStyle::round, go.top, go.bottom, 4, colors::text});
    icon(mark, icons::check, markSize * 0.5f);
    currentMarks_[type] = &mark;
}

void GamePlayThemeSelectorScreen::Init(const std::any& data) {
    if (!unpackRecord<GamePlayThemeSelectorScreenData>(data)) return;
    currentThemeText->setText(
        fmt::format("Current Theme: {}", nameOf(ThemeManager::Instance().currentGamePlayTheme.themeType)));
    // The theme in use may have changed since the tiles were built, so the marks are set at each
    // push.
    showCurrent();
}

void GamePlayThemeSelectorScreen::showCurrent() {
    const ThemeType current = ThemeManager::Instance().currentGamePlayTheme.themeType;
    for (const auto& [type, mark] : currentMarks_) mark->setActive(type == current);
}

void GamePlayThemeSelectorScreen::setDialogSize() const {
    // Unqualified, the name would find this member, which takes no argument, rather than the free
    // function.
    pellora::setDialogSize(*dialog);
}

void GamePlayThemeSelectorScreen::showSelection() {
    selectThemeText->setText(fmt::format("Selected Theme: {}", nameOf(selectedTheme)));
    // Goes over all the frames, so the tile chosen before loses its highlight.
    for (const auto& [type, frame] : frames_) {
        const bool selected = type == selectedTheme;
        frame->borderWidth = selected ? 8 : 3;
        frame->borderColor = selected ? colors::gold : colors::raised;
    }
}

void GamePlayThemeSelectorScreen::OnBtnThemeSelectClick(ThemeType theme) {
    playClick();
    selectedTheme = theme;
    showSelection();
}

void GamePlayThemeSelectorScreen::OnBtnSelectClick() {
    playClick();
    ThemeManager::Instance().SetGamePlayTheme(selectedTheme);
    close();
}

}  // namespace pellora

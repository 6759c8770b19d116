// Removing chosen grains, and the questions by which a revive chooses them.
#include "board/Board2d.h"
#include "engine/core/Contains.h"
#include "engine/time/Clocks.h"

namespace pellora {

namespace {
constexpr int tilesDestroyedPerFrame = 100;
/// How long the last grain may shrink before the removal cuts it off.
constexpr double lastShrinkSeconds = 0.5;

struct ColorGroup {
    SandColor color = SandColor::Clear;
    std::vector<Vec2> grains;
};

/// In the order of each colour's first grain.
std::vector<ColorGroup> groupByColor(const TileGrid& cells) {
    std::vector<ColorGroup> groups;
    for (const SimpleTile& tile : cells) {
        if (!isOccupied(tile)) continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const ColorGroup& known) { return known.color == tile.baseColor; });
        if (group == groups.end()) group = groups.insert(group, {tile.baseColor, {}});
        group->grains.emplace_back(tile.row, tile.col);
    }
    return groups;
}

/// Over all pairs; 0 for fewer than two points.
float meanDistance(const std::vector<Vec2>& points) {
    float sum = 0;
    int pairs = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        for (size_t j = i + 1; j < points.size(); ++j, ++pairs) sum += length(points[i] - points[j]);
    }
    return pairs > 0 ? sum / static_cast<float>(pairs) : 0;
}
}  // namespace

void Board2d::DestroyTiles(TileList tilesToDestroy, Action OnAllDestroyed) {
    startSequence(motions_, removeTiles(std::move(tilesToDestroy), std::move(OnAllDestroyed)));
}

Sequence Board2d::removeTiles(TileList tiles, Action onAllDestroyed) {
    ++removalsRunning_;
    // A clear or a bomb may empty a listed cell first, and a falling piece may then enter it. The mark goes
    // with the grain, so the newcomer stays.
    for (SimpleTile* tile : tiles) {
        if (tile->cellState != CellState::Empty) tile->markedForRemoval = true;
    }
    if (!tiles.empty()) co_await shrinkAway(tiles);

    for (SimpleTile* tile : tiles) {
        if (tile->markedForRemoval) tile->Vacate();
    }
    --removalsRunning_;
    OrganizePixels();
    if (onAllDestroyed) onAllDestroyed();
}

Sequence Board2d::shrinkAway(TileList tiles) {
    const Scope listening;
    bool lastTileIsGone = false;
    tiles.back()->OnDestroyAnimCompleted().add(listening, [&lastTileIsGone] { lastTileIsGone = true; });
    co_await nextFrame();

    int destroyed = 0;
    for (SimpleTile* tile : tiles) {
        if (!isOccupied(*tile) || !tile->markedForRemoval) continue;
        tile->DestroyTile();
        if (++destroyed % tilesDestroyedPerFrame == 0 && tile != tiles.back()) co_await nextFrame();
    }

    // Real time, since a wall clock that is set back would hold the sand for as long.
    const double deadline = clocks().realTime() + lastShrinkSeconds - waitTolerance;
    while (!lastTileIsGone && clocks().realTime() < deadline) co_await nextFrame();
}

void Board2d::DestoryTilesOfColors(const std::vector<SandColor>& colors) {
    TileList grains = grainsWhere([&](const SimpleTile& tile) { return contains(colors, tile.baseColor); });
    if (!grains.empty()) DestroyTiles(std::move(grains));
}

void Board2d::DestoryTilesOfHighestConnectedTileColor(Action onAllDestroyed) {
    const CellIndex top = GetHighestRowNCol();
    if (top == CellIndex{}) return;

    const SandColor color = cells(top.row, top.col).baseColor;
    const auto matches = [color](const SimpleTile& tile) { return tile.baseColor == color; };
    Region visited(cells.rows(), cells.cols());
    TileList grains;
    for (const CellIndex at : floodFill(cells, top, sideNeighbours, matches, visited)) {
        grains.push_back(&cells(at.row, at.col));
    }
    DestroyTiles(std::move(grains), std::move(onAllDestroyed));
}

void Board2d::DestoryColorTilesOfMostScateredColor() {
    const SandColor color = GetMostScatteredColor();
    if (color != SandColor::Clear) DestoryTilesOfColor(color);
}

Board2d::ColorCounts Board2d::GetMostDenseColor() const {
    ColorCounts counts;
    for (const ColorGroup& group : groupByColor(cells)) {
        counts.colors.emplace_back(group.color, static_cast<int>(group.grains.size()));
        counts.total += counts.colors.back().second;
    }
    std::stable_sort(counts.colors.begin(), counts.colors.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [color, count] : counts.colors) {
        logInfo("Revive:GetMostDenseColor:Sorted:Color:{}:Count:{}", nameOf(color), count);
    }
    return counts;
}

SandColor Board2d::GetMostScatteredColor() const {
    SandColor scattered = SandColor::Clear;
    float widest = 0;
    for (const ColorGroup& group : groupByColor(cells)) {
        const float spread = meanDistance(group.grains);
        if (spread <= widest) continue;
        widest = spread;
        scattered = group.color;
    }
    return scattered;
}

}  // namespace pellora

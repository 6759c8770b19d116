/*
 * Turns hand-written lists of shape ids into the records that pieces are dealt from. The ids
 * become catalogue pointers in `lookUp`, and `dealable` then copies what a dealer needs into
 * `BlockBaseData`. The set records start without shapes and get them when asked for:
 * `GetDifficultyData` fills a copy, while `GetDifficultyDataTimeBase` fills the stored entry. The
 * `Pellora` set follows `pelloraBlockShape`, which can change while the app runs, so its shapes
 * are looked up again at each request.
 */
#include "board/shapes/DifficultyConfigs.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"

namespace pellora {
namespace {

using ShapeList = DifficultyConfigs::ShapeList;

// The cast checks nothing; an id without a catalogue entry stays in the list until `lookUp` drops
// it.
std::vector<BlockShape> shapesOf(std::initializer_list<int> ids) {
    std::vector<BlockShape> shapes;
    for (const int id : ids) shapes.push_back(static_cast<BlockShape>(id));
    return shapes;
}

// Keeps order and repeats, and skips unknown shapes silently, so the result can be shorter than
// the input.
ShapeList lookUp(const std::vector<BlockShape>& shapes) {
    ShapeList blocks;
    for (const BlockShape shape : shapes) {
        if (const BlockDef* block = BlocksListData::GetBlockByID(static_cast<int>(shape)))
            blocks.push_back(block);
    }
    return blocks;
}

// Joins the lists in the order given without removing repeats. A shape found in two lists would be
// there twice, so lists that are joined should not overlap. The easy, medium and hard ones do not.
std::vector<BlockBaseData> dealable(std::initializer_list<ShapeList> lists) {
    std::vector<BlockBaseData> shapes;
    for (const ShapeList& list : lists) {
        for (const BlockDef* block : list) {
            shapes.push_back({block->shapeID, block->shape, block->weightage, block->blockFamilyType});
        }
    }
    return shapes;
}

// The shapes stay empty until `GetDifficultyData` fills them in. The three shares add up to 100 in
// each row, as in 50 + 40 + 10 for `Medium`.
std::vector<DifficultyData> shapeSets() {
    using enum GameDifficulty;
    // type, placeable pieces, shapes, rules by board fill, shares of easy, medium and hard pieces
    return {
        {Easy, 3, {}, {{50, 2, false}}, 80, 20, 0},
        {Medium, 2, {}, {{50, 1, false}}, 50, 40, 10},
        {Hard, 1, {}, {{50, 0, true}}, 30, 40, 30},
        {Pellora, 3, {}, {{100, 0, true}}, 100, 0, 0},
    };
}

/// `DifficultyManager` sets their windows.
std::vector<NewDifficultyData> timedShapeSets() {
    using enum BlockType;
    // `Extream` and `Pellora` have no row, so `GetDifficultyDataTimeBase` gives null for them
    // unless an entry is added to the public vector.
    return {
        {GameDifficulty::Easy, {}, 0, 0, {PerfectFit, LineCompleting, Placeable}, 100},
        {GameDifficulty::Medium, {}, 0, 0, {LineCompleting, Placeable, AllBlocks}, 70},
        {GameDifficulty::Hard, {}, 0, 0, {Placeable, AllBlocks, NonPlaceable}, 50},
    };
}

/// Of several entries of one type the last counts.
template <class Sets>
auto* entryOf(Sets& sets, GameDifficulty type) {
    // Searching from the back makes the last entry win. The result points into the vector, is
    // const when the vector is, and becomes invalid if the vector reallocates.
    const auto entry =
        std::find_if(sets.rbegin(), sets.rend(), [type](const auto& set) { return set.type == type; });
    return entry == sets.rend() ? nullptr : &*entry;
}

}  // namespace

DifficultyConfigs::DifficultyConfigs()
    : difficultyData(shapeSets()),
      newDifficultyData(timedShapeSets()),
      pelloraBlockOrignalShape(shapesOf({3, 10, 26, 28, 32, 33, 38, 37})),
      pelloraNewAdded(shapesOf({12, 7, 6, 4, 5, 8, 2, 1, 39, 25, 24})),
      quillonExceptList(
          shapesOf({29, 27, 19, 18, 16, 17, 48, 34, 37, 35, 36, 47, 14, 21, 20, 15, 52, 56, 51, 54,
                    11, 42, 9,  45, 46, 53, 49, 50, 25, 24, 23, 22, 41, 44, 55, 2,  13, 43, 40})),
      pelloraBlockDefaultRotation(shapesOf({11, 27, 29, 30, 31, 40, 41, 39, 34, 35, 36})),
      shapeScoreData{{3, 25}, {10, 23}, {26, 22}, {28, 22}, {32, 22}, {33, 22}, {36, 21}, {39, 21}} {
    // Copied in the body because `pelloraBlockShape` is declared before
    // `pelloraBlockOrignalShape`: members are built in declaration order, so an initialiser would
    // read a vector that does not exist yet.
    pelloraBlockShape = pelloraBlockOrignalShape;
}

DifficultyConfigs& DifficultyConfigs::instance() {
    return appLocal<DifficultyConfigs>();
}

// Membership is decided by these ids and not by `difficultyType`: id 3 is listed although the
// catalogue grades it `Easy`.
ShapeList DifficultyConfigs::GetSuperEasyShapesList() {
    return lookUp(shapesOf({3,  4,  5,  6,  7,  8,  9,  10, 11, 13, 14, 15, 16, 17, 18, 19, 22,
                            23, 26, 27, 28, 29, 30, 31, 32, 33, 35, 36, 37, 38, 39, 40, 41}));
}

ShapeList DifficultyConfigs::GetEasyShapesList() {
    return lookUp(shapesOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 22, 23, 26, 28, 34, 37}));
}

ShapeList DifficultyConfigs::GetMediumShapesList() {
    return lookUp(shapesOf({14, 16, 17, 18, 19, 27, 29, 35, 36, 38, 39, 40, 41}));
}

ShapeList DifficultyConfigs::GetHardShapesList() {
    return lookUp(shapesOf({30, 31, 32, 33}));
}

ShapeList DifficultyConfigs::GetDifficultShapesList() {
    return lookUp(shapesOf({3, 8, 9, 10, 11, 15, 16, 17, 18, 19, 22, 23, 37, 40}));
}

ShapeList DifficultyConfigs::GetPelloraShapesList() const {
    return lookUp(pelloraBlockShape);
}

DifficultyData DifficultyConfigs::GetDifficultyData(GameDifficulty type) const {
    const DifficultyData* entry = entryOf(difficultyData, type);
    if (!entry) return {};

    // Filled in a copy, so the stored entry keeps its empty shape list and callers cannot affect
    // one another.
    DifficultyData data = *entry;
    switch (type) {
        case GameDifficulty::Easy: data.currentShapesList = dealable({GetSuperEasyShapesList()}); break;
        case GameDifficulty::Medium:
            data.currentShapesList = dealable({GetEasyShapesList(), GetMediumShapesList()});
            break;
        case GameDifficulty::Hard:
            data.currentShapesList =
                dealable({GetEasyShapesList(), GetMediumShapesList(), GetHardShapesList()});
            break;
        case GameDifficulty::Pellora: data.currentShapesList = dealable({GetPelloraShapesList()}); break;
        case GameDifficulty::Extream: return {};
    }
    return data;
}

// Rebuilds the shape list at each call and leaves the time window alone. The sets are narrower
// than in `GetDifficultyData`: `Medium` gets the 13 medium shapes here, but 19 easy ones as well
// there.
NewDifficultyData* DifficultyConfigs::GetDifficultyDataTimeBase(GameDifficulty type) {
    NewDifficultyData* entry = entryOf(newDifficultyData, type);
    if (!entry) return nullptr;

    switch (type) {
        case GameDifficulty::Easy: entry->currentShapesList = dealable({GetEasyShapesList()}); break;
        case GameDifficulty::Medium: entry->currentShapesList = dealable({GetMediumShapesList()}); break;
        case GameDifficulty::Hard:
        case GameDifficulty::Extream: entry->currentShapesList = dealable({GetHardShapesList()}); break;
        case GameDifficulty::Pellora: entry->currentShapesList.clear(); break;
    }
    return entry;
}

// A later shape must be strictly larger to replace the current one, so ties go to the first in the
// list. The original live set gives 2 rows from shape 3 and 4 columns from shape 10; an empty set
// logs -1 throughout.
void DifficultyConfigs::FindBiggestRowAndCol() const {
    struct Biggest {
        int size = -1;
        int shapeID = -1;
    };
    Biggest tallest;
    Biggest widest;
    for (const BlockDef* block : GetPelloraShapesList()) {
        if (block->shape.rows() > tallest.size) tallest = {block->shape.rows(), block->shapeID};
        if (block->shape.cols() > widest.size) widest = {block->shape.cols(), block->shapeID};
    }
    logInfo("FindBiggestRowAndCol:Row:{}:Col{}:RowShape:{}:ColShape:{}", tallest.size, widest.size,
            tallest.shapeID, widest.shapeID);
}

}  // namespace pellora

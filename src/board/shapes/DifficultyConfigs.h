// The sets of shapes that pieces are dealt from, and what placing a shape is worth.
#pragma once

#include <vector>

#include "board/shapes/BlocksListData.h"

namespace pellora {

/// Names a shape set. The live game deals from `Pellora`.
enum class GameDifficulty { Easy, Medium, Hard, Extream, Pellora };

enum class BlockType { PerfectFit, LineCompleting, Placeable, AllBlocks, NonPlaceable };

/// A shape as it is handed to a dealer.
struct BlockBaseData {
    int id = 0;
    /// Row 0 is the top.
    IntMatrix listItem;
    int weight = 0;
    int blockFamilyType = 0;
};

struct DifficultyConfig {
    float boardFillPercentage = 0;
    int noOfCompletingBlocks = 0;
    bool isNormalGamePlay = false;
};

struct DifficultyData {
    GameDifficulty type = GameDifficulty::Easy;
    int placeableObjects = 0;
    std::vector<BlockBaseData> currentShapesList;
    std::vector<DifficultyConfig> configs;
    int easyPercentage = 0;
    int mediumPercentage = 0;
    int hardPercentage = 0;
};

/// A set of the classic mode, dealt between two moments of a game.
struct NewDifficultyData {
    GameDifficulty type = GameDifficulty::Easy;
    std::vector<BlockBaseData> currentShapesList;
    int startSec = 0;
    int endSec = 0;
    std::vector<BlockType> blocksType;
    int percentageOfSelectingData = 0;
};

class DifficultyConfigs {
public:
    struct ShapeScoreData {
        int shapeID = 0;
        int score = 0;
    };
    using ShapeList = std::vector<const BlockDef*>;

    DifficultyConfigs();

    /// The running app's one, made at first use.
    static DifficultyConfigs& instance();

    std::vector<DifficultyData> difficultyData;
    std::vector<NewDifficultyData> newDifficultyData;

    /// The live set. The developers' shapes screen replaces it with a mix of the four lists below.
    std::vector<BlockShape> pelloraBlockShape;
    const std::vector<BlockShape> pelloraBlockOrignalShape;
    const std::vector<BlockShape> pelloraNewAdded;
    const std::vector<BlockShape> quillonExceptList;
    const std::vector<BlockShape> pelloraBlockDefaultRotation;

    /// A shape without a row is scored by the session's other placement rule.
    const std::vector<ShapeScoreData> shapeScoreData;

    static ShapeList GetSuperEasyShapesList();
    static ShapeList GetEasyShapesList();
    static ShapeList GetMediumShapesList();
    static ShapeList GetHardShapesList();
    static ShapeList GetDifficultShapesList();
    ShapeList GetPelloraShapesList() const;

    /// The caller's own copy. `Extream`, and a type without an entry, give a blank record without shapes.
    DifficultyData GetDifficultyData(GameDifficulty type) const;
    /// The entry of `newDifficultyData` itself, with its shapes filled in; null for a type without one.
    NewDifficultyData* GetDifficultyDataTimeBase(GameDifficulty type);

    /// Logs the tallest and the widest shape of the live set.
    void FindBiggestRowAndCol() const;
};

}  // namespace pellora

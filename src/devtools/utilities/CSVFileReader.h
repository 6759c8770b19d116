// Imports adventure levels from a comma-separated file. The game never runs it; a developer calls it by hand.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "foundation/json/Fields.h"
#include "foundation/store/DatabaseManager.h"

namespace pellora {

struct AdventureLevelData {
    int Levelno = 0;
    std::vector<int> TilesIndex;
    std::vector<int> Target;
    int status = Status::NO;

    RECORD_FIELDS(Levelno, TilesIndex, Target, status)
};

/// In the file, "level" is followed by its number, and "tilesIndex" and "target" by any count of numbers.
/// Other tokens are ignored. Line breaks separate nothing, so each row ends with a comma.
class CSVFileReader {
public:
    using LevelStore = std::function<void(int id, const std::string& levelDef)>;

    /// A relative path starts at the working directory.
    std::filesystem::path filePath = "Assets/TrelliqLevels.csv";
    /// The levels of the last read, in the file's order.
    std::vector<std::string> levelsJsonStrings;

    void ReadCSVFile();
    /// A level without a number, and a list outside any level, are logged and skipped.
    static std::vector<AdventureLevelData> ConvertToLevelDataList(const std::vector<std::string>& tokens);

    /// The ids count from 1.
    void LoadLevelsinDB(const LevelStore& store = DatabaseManager::InsertLevelDataToDB) const;
    /// Logs the stored level 1.
    static void GetLevelDataFromDB();
};

}  // namespace pellora

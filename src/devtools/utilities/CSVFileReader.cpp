/*
 * Turns a comma-separated file into level records and keeps each as a JSON string. ReadCSVFile
 * cuts the text into tokens, has ConvertToLevelDataList group them into levels and fills
 * levelsJsonStrings, which LoadLevelsinDB then passes to a store, so a read has to come before a
 * load.
 */
#include "devtools/utilities/CSVFileReader.h"

#include <cerrno>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "foundation/json/Json.h"
#include "platform/storage/DiskFiles.h"

namespace pellora {

namespace {
std::vector<std::string> tokensOf(std::string_view text) {
    std::vector<std::string> elements = split(text, ',');
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Line breaks are cut out of the piece, so a keyword that opens a row still matches. They
        // do not split it: "3", a line break and "level" with no comma between become "3level".
        std::erase_if(elements[i], [](char c) { return c == '\r' || c == '\n'; });
        if (elements[i].empty()) continue;
        logInfo("Element {}: {}", i, elements[i]);
        tokens.push_back(std::move(elements[i]));
    }
    return tokens;
}

// Collects the run of numbers right after the keyword's index and stops at the first token that is
// not one. In level,1,tilesIndex,4,5 the keyword at index 2 yields 4 and 5.
std::vector<int> numbersAfter(const std::vector<std::string>& tokens, std::size_t keyword) {
    std::vector<int> numbers;
    for (std::size_t i = keyword + 1; i < tokens.size(); ++i) {
        const std::optional<int> number = parseNumber<int>(tokens[i]);
        if (!number) break;
        numbers.push_back(*number);
    }
    return numbers;
}
}  // namespace

void CSVFileReader::ReadCSVFile() {
    // Cleared before the file is opened, so a failed read leaves no levels from an earlier one.
    levelsJsonStrings.clear();
    const std::optional<std::string> contents = platform::readFile(filePath);
    if (!contents) return logError("Error reading file: {}", std::generic_category().message(errno));
    for (const AdventureLevelData& level : ConvertToLevelDataList(tokensOf(*contents))) {
        logInfo("{}", levelsJsonStrings.emplace_back(toJson(level)));
    }
}

std::vector<AdventureLevelData> CSVFileReader::ConvertToLevelDataList(
    const std::vector<std::string>& tokens) {
    std::vector<AdventureLevelData> levels;
    // True once a numbered level has been pushed, which is what guarantees that levels.back()
    // exists. A level without a number turns it off again, so the lists that follow are not added
    // to the level before.
    bool inLevel = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        if (token != "level" && token != "tilesIndex" && token != "target") continue;

        const std::vector<int> numbers = numbersAfter(tokens, i);
        if (token == "level") inLevel = !numbers.empty();
        if (!inLevel) {
            logWarning("Skipped \"{}\" (token {}): it has no level number", token, i);
        } else if (token == "level") {
            // Just the first number counts; in level,3,7 the 7 is ignored.
            levels.push_back({.Levelno = numbers.front()});
        } else {
            std::vector<int>& list = token == "target" ? levels.back().Target : levels.back().TilesIndex;
            // Appends, so a keyword repeated within one level extends its list.
            list.insert(list.end(), numbers.begin(), numbers.end());
        }
    }
    return levels;
}

void CSVFileReader::LoadLevelsinDB(const LevelStore& store) const {
    if (levelsJsonStrings.empty()) return logInfo("No Data is available please check...");
    // Ids follow the position in the list, not Levelno: if the file starts with level 5, that
    // level is stored under id 1.
    int id = 0;
    for (const std::string& level : levelsJsonStrings) store(++id, level);
}

void CSVFileReader::GetLevelDataFromDB() {
    const std::optional<AdventureLevel> level = DatabaseManager::GetLevelDataFromDB(1);
    if (!level) return logInfo("The level store has no level 1");
    logInfo("Level Id : {} - Level Def : {}", level->Id, level->LevelDef.str());
}

}  // namespace pellora

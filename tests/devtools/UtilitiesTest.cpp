/*
 * Feeds the developer tools bad files, key presses, clock jumps and a faulty canvas, then judges
 * them by the strings they produce, the log and the nodes on show. The level reader is taken
 * through its stages in order: a file is read into JSON strings, which are then handed to a store
 * callback. The other tools report problems in the log, so the tests read their results from its
 * text.
 */
#include "devtools/DevtoolsTest.h"
#include "devtools/utilities/BoardTileCreation.h"
#include "devtools/utilities/CSVFileReader.h"
#include "devtools/utilities/ClickNameDisplay.h"
#include "devtools/utilities/SimpleProfiler.h"
#include "engine/core/Random.h"
#include "engine/gfx/Shape.h"
#include "engine/time/Clocks.h"
#include "foundation/json/Json.h"
#include "support/SessionTest.h"

namespace pellora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using UtilitiesTest = DevtoolsTest;

TEST_F(UtilitiesTest, TheLevelReaderStoresEveryWellFormedLevelOnce) {
    // The 9 comes before the first level and is dropped, while the 10 on the next line still
    // belongs to level 1. The 7 after the unreadable "level,x" goes to neither neighbour. Level 2
    // loses "x" and 99999999999, which does not fit an int, and the trailing "level" without a
    // number adds nothing.
    writeDataFile("levels.csv",
                  "target,9,level,1,tilesIndex,3,,4,\r\ntarget,10,\r\nlevel,x,target,7,\n"
                  "level,2,tilesIndex,x,target,5,99999999999,level");
    CSVFileReader reader{.filePath = dataDir() / "levels.csv"};
    reader.ReadCSVFile();
    // A second read of the same file must not double the two levels.
    reader.ReadCSVFile();
    std::vector<std::string> stored;
    const auto store = [&stored](int id, const std::string& level) {
        stored.push_back(fmt::format("{} {}", id, level));
    };
    reader.LoadLevelsinDB(store);
    EXPECT_THAT(stored, ElementsAre(R"(1 {"Levelno":1,"TilesIndex":[3,4],"Target":[10],"status":-100})",
                                    R"(2 {"Levelno":2,"TilesIndex":[],"Target":[5],"status":-100})"));

    // The same reader now meets a missing file. Each of these calls has to end in log text, not in
    // an exception.
    reader.filePath = dataDir() / "missing.csv";
    reader.ReadCSVFile();
    reader.LoadLevelsinDB(store);
    CSVFileReader::GetLevelDataFromDB();
    EXPECT_THAT(log().GetFormatedText(),
                AllOf(HasSubstr("Skipped \"level\""), HasSubstr("Error reading file: "),
                      HasSubstr("No Data is available"), HasSubstr("no level 1")));
}

TEST_F(UtilitiesTest, AnyLevelFileGivesOnlyLevelsThatReadBack) {
    // Keywords, good numbers and troublemakers: 2147483648 is one more than a 32-bit int holds,
    // and \xff is not valid UTF-8.
    constexpr std::array words{"level",      "tilesIndex", "target", "7",    "-1",
                               "2147483648", "1e9",        "",       "\r\n", "\xff"};
    // A fixed seed gives the same 500 files on each run, so a failure can be repeated.
    Random random(1);
    std::size_t levels = 0;
    setLogEnabled(false);
    for (int file = 0; file < 500; ++file) {
        std::string text;
        for (int count = random.range(0, 40); count > 0; --count) {
            text += words[random.range(0, static_cast<int>(words.size()))];
            // About seven words in eight are followed by a comma, the rest by a random byte.
            text += random.range(0, 8) > 0 ? ',' : static_cast<char>(random.next());
        }
        writeDataFile("levels.csv", text);
        CSVFileReader reader{.filePath = dataDir() / "levels.csv"};
        reader.ReadCSVFile();
        levels += reader.levelsJsonStrings.size();
        for (const std::string& level : reader.levelsJsonStrings) {
            EXPECT_TRUE(fromJson<AdventureLevelData>(level, JsonMatch::Exact)) << text;
        }
    }
    // Without this the test would also pass if the reader rejected everything.
    EXPECT_GT(levels, 0u);
}

TEST_F(UtilitiesTest, TheProfilerReportsASpanOnceEvenWithinAFrame) {
    SimpleProfiler::StartProfile("deal");
    // Moves the virtual date by a quarter of a second without running a frame, hence the exact
    // 0.2500.
    clocks().setVirtualDate(clocks().now().addSeconds(0.25));
    SimpleProfiler::StopProfile("deal");
    // The first stop uses up the tag, so the second must warn instead of reporting the span again.
    SimpleProfiler::StopProfile("deal");
    EXPECT_THAT(log().GetFormatedText(LogLevel::Info), HasSubstr(" [Profiler] 'deal' took 0.2500 seconds"));
    EXPECT_THAT(log().GetFormatedText(LogLevel::Warning), HasSubstr("unknown tag 'deal'"));
}

TEST_F(UtilitiesTest, ACanvasThatCannotBeHitIsReported) {
    canvas->add<ClickNameDisplay>().canvas = canvas->get<Canvas>();
    runSeconds(0.1);
    EXPECT_EQ(log().GetCurrentLog(), "");
    // Changed after the first display has passed its check. The second display then complains
    // about this canvas and the third about having none.
    canvas->blocksPointer = false;
    canvas->add<ClickNameDisplay>().canvas = canvas->get<Canvas>();
    canvas->add<ClickNameDisplay>();
    runSeconds(0.1);
    EXPECT_THAT(log().GetCurrentLog(), AllOf(HasSubstr("not found on Canvas"), HasSubstr("not assigned")));
}

using PaletteTest = SessionTest;

TEST_F(PaletteTest, ControlMOpensOnePaletteOfTheThemesColours) {
    Node& tool = canvas->addChild("tool").add<BoardTileCreation>().node();
    pressKey(Key::M);
    EXPECT_FALSE(isVisible("#palette"));
    pressKey(Key::M, true);
    // Pressed twice on purpose: the palette must neither toggle shut nor gain children beyond its
    // nine.
    pressKey(Key::M, true);
    EXPECT_TRUE(isVisible("#palette"));
    EXPECT_EQ(tool.find("palette")->children().size(), 9);
    EXPECT_EQ(tool.find("Pink")->get<Shape>()->fillTop, ui().GetBaseColorFromEnum(SandColor::Pink));
}

}  // namespace
}  // namespace pellora

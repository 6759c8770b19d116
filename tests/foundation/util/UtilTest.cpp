/*
 * Checks the small helpers for text, time, pictures, encryption and lists by giving them plain
 * values and comparing the results. The tests keep no state between them; PlatformTest supplies
 * the settings, the data files and a clock that moves with runSeconds. Edge inputs stand beside
 * ordinary ones, to fix which of them throw and which merely answer false.
 */
#include <set>

#include <gmock/gmock.h>

#include "foundation/scenes/SceneName.h"
#include "foundation/util/Cipher.h"
#include "foundation/util/Collections.h"
#include "foundation/util/ExtensionMethods.h"
#include "foundation/util/Utillites.h"
#include "support/PlatformTest.h"

namespace pellora {
namespace {

using UtilTest = PlatformTest;

TEST_F(UtilTest, IsJsonLooksOnlyAtTheEnds) {
    // "{oops}" passes because what lies between the brackets is not parsed; outer whitespace is
    // ignored.
    for (const char* text : {" [1]\n", "{}", "{oops}"}) EXPECT_TRUE(Utillites::IsJson(text)) << text;
    for (const char* text : {"", " ", "{]", "[}", "{", "null"}) EXPECT_FALSE(Utillites::IsJson(text)) << text;
}

TEST_F(UtilTest, FormatsTimesAddressesAndEnumMembers) {
    runSeconds(0.5);
    // Half a second may land a frame early or late, hence .4xx or .5xx; the timestamp below drops
    // the fraction.
    EXPECT_THAT(Utillites::GetUTCDateTime(), testing::MatchesRegex("2025-03-10T12:00:00[.][45][0-9]{2}Z"));
    EXPECT_EQ(Utillites::GetTimestamp(), "1741608000");

    platform::settings().countryFlagUrl = "https://flags.example/x/##cc#.gif";
    EXPECT_EQ(Utillites::GetCountryFlagUrl("NL"), "https://flags.example/x/nl.gif");

    EXPECT_EQ(GetDescription(SceneName::Journey), "StageScreen");
    EXPECT_EQ(GetDescription(SceneName::Splash), "Splash");
}

TEST_F(UtilTest, LoadsOnlyPicturesThatAreThere) {
    const Bitmap picture({3, 2}, {10, 20, 30, 255});
    writeDataFile("picture.png", picture.encodePng());
    EXPECT_EQ(Utillites::LoadPNG("picture.png"), picture);
    EXPECT_FALSE(Utillites::LoadPNG("missing.png"));
}

TEST_F(UtilTest, TheCipherAgreesWithTheOpensslTool) {
    using namespace DataTypeExtension;
    const std::string encrypted = "0pqpf8sqqqYFoGoCql3hkDMC6VWGG9GobPDfHuLChCBChB223fqMoYKGs8L8D3XX";
    EXPECT_EQ(Encrypt("secret", "Dünes and more dunes"), encrypted);
    EXPECT_EQ(Decrypt("secret", replaceAll(encrypted, "+", " ")), "Dünes and more dunes");
    EXPECT_EQ(Decrypt("", Encrypt("", "")), "");
    // "AAAA" is well-formed base64, so passing that check alone does not make a text decryptable.
    for (const char* text : {"", "=", "not base64!", "AAAA"}) {
        EXPECT_THROW(Decrypt("secret", text), std::runtime_error) << text;
    }
    EXPECT_THROW(Decrypt("wrong", encrypted), std::runtime_error);
}

TEST_F(UtilTest, AnswersQuestionsAboutLists) {
    EXPECT_TRUE(ContainsAll<int>({1, 2, 3}, {3, 3, 1}));
    EXPECT_FALSE(ContainsAll<int>({1, 2}, {1, 4}));
    // 3 and 1 tie at two each, and the one that comes first in the list wins.
    EXPECT_EQ(MostCommon<int>({3, 1, 1, 3}), 3);
    EXPECT_EQ(MostCommon<int>({2, 5, 5}), 5);
    EXPECT_THROW(MostCommon<int>({}), std::logic_error);
    EXPECT_EQ(MatrixToString({{1, 2}, {3, 4}}), "1\t2\t\n3\t4\t\n");
}

TEST_F(UtilTest, PrunesToARandomShareInAnyOrder) {
    const std::vector list{1, 2, 3, 4, 5, 6, 7};
    // Half of seven is 3.5, which is rounded down to 3.
    EXPECT_EQ(GetRandomPrunedList(list, 50).size(), 3u);
    EXPECT_THAT(GetRandomPrunedList(list, 100), testing::UnorderedElementsAreArray(list));
    EXPECT_THROW(GetRandomPrunedList(list, 101), std::out_of_range);
    EXPECT_THROW(GetRandomPrunedList(list, -1), std::out_of_range);

    std::set<std::vector<int>> orders;
    // Three items have 3! = 6 orders; with an even shuffle, a hundred draws practically cannot
    // miss one.
    for (int i = 0; i < 100; ++i) orders.insert(GetRandomPrunedList<int>({1, 2, 3}, 100));
    EXPECT_EQ(orders.size(), 6u);
}

}  // namespace
}  // namespace pellora

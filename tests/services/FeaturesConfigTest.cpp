/*
 * Checks how feature records become game settings, from records saved locally and from a remote
 * configuration file. The apply helper stores a record and runs setupLocalConfigs, after which the
 * tests read globals(). The remote tests write remote-config.json first, because startServices is
 * what fetches it, and restart at a chosen time to control whether the fetch is due. The revive
 * price serves as a simple marker of which list is in force.
 */
#include "board/difficulty/GameDifficultyManager.h"
#include "board/prefill/PrefilledBoardImageDecoder.h"
#include "foundation/records/FeaturesTypes.h"
#include "services/backend/BackendManager.h"
#include "support/ServicesTest.h"

namespace pellora {
namespace {

using nlohmann::json;

// Builds one entry of a parameter list. In these tests 100 switches a parameter on and -100
// switches it off, whatever its value says.
json parameter(const char* name, const char* value, int status = 100) {
    return {{"name", name}, {"fcData", value}, {"status", status}};
}

class FeaturesConfigTest : public ServicesTest {
protected:
    // The entries travel as JSON text inside a single record, and the weightage sits beside them
    // in tag4. Saving alone changes no setting; setupLocalConfigs applies the record.
    static void apply(const std::vector<json>& parameters, const char* weightage = "0.25") {
        DatabaseManager::SaveFeaturesConfig(
            {{.type = FeaturesTypes::GameParam, .tag4 = weightage, .tag5 = json(parameters).dump()}});
        appManager().setupLocalConfigs();
    }

    void serveFeatures(const json& features) const {
        writeDataFile("remote-config.json", json{{"Android_FeatureConfig_Live", features}}.dump());
    }

    void serveRevivePrice(const char* price) const {
        serveFeatures(json::array({{{"type", FeaturesTypes::REVIVE}, {"tag1", price}}}));
    }

    void startAgainAt(int day, int hour) {
        restart({.seed = 1, .virtualDate = DateTime::of(2025, 3, day, hour)});
        startServices();
    }
};

TEST_F(FeaturesConfigTest, ParametersApplyByTheirStatusAndWithinTheirLimits) {
    startServices();
    // Switched on beforehand so that the false checked below can come only from the PrefilledBoard
    // entry, whose status of -100 outweighs its value "on".
    PrefilledBoardImageDecoder::setPrefillEnabled(true);
    apply({parameter("Score100KPercentage", "many", 1), parameter("Score1MPercentage", "9", 0),
           parameter("peakPlacementLimit", "7"), parameter("gamediffstartcomb", "3"),
           parameter("MaxComboLimitByScore", "[5, 0, 120]"), parameter("MaxComboLimitByScore", "[1, 2]"),
           parameter("PrefilledBoard", "on", -100)});

    const Globals& state = globals();
    EXPECT_EQ(state.scoreIncrease100KPercentage, 0);
    // The entry asked for 9 at status 0, and 150 stands.
    EXPECT_EQ(state.scoreIncrease1MPercentage, 150);
    EXPECT_EQ(state.peakPlacementLimit, 7);
    EXPECT_EQ(state.difficultyStartPoint, 10);
    // From "[5, 0, 120]" just the 5 is taken, with 10 and 20 standing in for the values out of
    // range. The later list has two numbers instead of three and changes nothing.
    EXPECT_EQ(std::tuple(state.comboLimit0K, state.comboLimit100K, state.comboLimit1M),
              std::tuple(5, 10, 20));
    EXPECT_FALSE(PrefilledBoardImageDecoder::isPrefillEnabled());
    EXPECT_EQ(state.pixelWeightage, 0.45f);
}

TEST_F(FeaturesConfigTest, TheLaterWeightageWinsUnlessADeveloperChoseTheVariant) {
    startServices();
    // Both entries set the same weightage: pixelScoreNew gives 0.5, then ZQMode brings the
    // record's own 0.25, which wins by coming later.
    apply({parameter("pixelScoreNew", "0.5"), parameter("ZQMode", "")});
    EXPECT_TRUE(globals().ZQMode);
    EXPECT_EQ(globals().pixelWeightage, 0.25f);

    // With a variant chosen by a developer, the list can neither switch ZQMode off nor
    // OldColorUnlockLogic on, and the weightage stays at the 0.5 of pixelScoreNew.
    platform::prefs().setInt("DebugABTest", 2);
    apply({parameter("pixelScoreNew", "0.5"), parameter("ZQMode", "", -100),
           parameter("OldColorUnlockLogic", "")});
    EXPECT_TRUE(globals().ZQMode);
    EXPECT_FALSE(globals().OldColorUnlockLogic);
    EXPECT_EQ(globals().pixelWeightage, 0.5f);
}

TEST_F(FeaturesConfigTest, AnUnreadableParameterEndsTheListAndKeepsWhatCameBefore) {
    startServices();
    apply({parameter("peakPlacementLimit", "7"), parameter("DiffSettings", "{broken"),
           parameter("gameDiffStartComb", "3")});
    // Entries are applied as they are read, so the 7 set before the broken one is not taken back.
    EXPECT_EQ(globals().peakPlacementLimit, 7);
    EXPECT_EQ(globals().difficultyStartPoint, 10);
}

TEST_F(FeaturesConfigTest, APlayerJoinsEachAbTestOnce) {
    startServices();
    DatabaseManager::SaveFeaturesConfig(
        {{.type = FeaturesTypes::ABTest, .status = Status::YES, .tag1 = "colors", .tag2 = "B"}});
    // The record offers colors:B. It replaces "default", leaves an earlier colors:A alone, and is
    // appended to colors2:A, because names are compared whole and not by their beginning.
    const std::pair<const char*, const char*> cases[] = {
        {"default", "colors:B"}, {"size:C,colors:A", "size:C,colors:A"}, {"colors2:A", "colors2:A,colors:B"}};
    for (const auto& [before, after] : cases) {
        profile().abTest = before;
        appManager().setupLocalConfigs();
        EXPECT_EQ(profile().abTest.str(), after);
    }
}

TEST_F(FeaturesConfigTest, TheRemoteListIsTakenAtMostEveryTwelveHours) {
    serveRevivePrice("150");
    startServices();
    EXPECT_EQ(appManager().GetRevive(), 150);

    serveRevivePrice("200");
    startAgainAt(10, 23);
    EXPECT_EQ(appManager().GetRevive(), 150);
    // Two hours after the start that kept 150, the new price arrives. That start therefore did not
    // renew the waiting time; if it had, 150 would still apply here.
    startAgainAt(11, 1);
    EXPECT_EQ(appManager().GetRevive(), 200);
}

TEST_F(FeaturesConfigTest, ARemoteValueThatIsNoListKeepsTheStoredOneAndEveryCallerIsAnswered) {
    serveRevivePrice("150");
    startServices();

    int day = 11;
    for (const json& bad : {json::object(), json("null"), json("[{"), json::array({1, 2})}) {
        serveFeatures(bad);
        // Each round moves on by a day, so the remote list is due again and the bad value is
        // really read.
        restart({.seed = 1, .virtualDate = DateTime::of(2025, 3, ++day)});
        int answers = 0;
        // The app's own request comes before the counting caller's, and both wait for
        // startServices. A bad list that upset the first must not cost the second its answer.
        appManager().getFeaturesConfigFromCloud();
        BackendManager::Instance().GetRemoteConfig(appOwner(), [&](auto&&...) { ++answers; });
        startServices();
        EXPECT_EQ(answers, 1) << bad;
        EXPECT_EQ(appManager().GetRevive(), 150) << bad;
    }
}

TEST_F(FeaturesConfigTest, TheDocumentedSampleSwitchesOnWhatItPromises) {
    // Uses the sample from the documentation unchanged, so this test fails if the sample and the
    // code drift apart.
    std::filesystem::copy_file(PELLORA_DOCS_DIR "/remote-config.json", dataDir() / "remote-config.json");
    startServices();

    EXPECT_TRUE(appManager().getRatePopUp().doShow);
    EXPECT_TRUE(PrefilledBoardImageDecoder::isPrefillEnabled());
    EXPECT_EQ(GameDifficultyManager::Instance().currentDifficultyType(), DifficultyType::Progressive);
    EXPECT_TRUE(appManager().isIAPDiscAvailable());
    EXPECT_EQ(DatabaseManager::GetIAPProductById("pellora2")->discQty, 900);
}

}  // namespace
}  // namespace pellora

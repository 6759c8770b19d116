/*
 * Runs the leaderboard screen against a cloud filled by the test and reads the names, ranks and
 * reports that come out. A test usually starts the services, adds players straight to the cloud,
 * opens the screen and waits for the answer. Two things outlive an opening and shape the next one:
 * the stored board, which serves until the best score changes, and the stored own rank. A test
 * that wants fresh rows therefore changes the score first. The last tests repeat the main checks
 * through a shared game server.
 */
#include "foundation/prefs/PlayerPrefManager.h"
#include "foundation/prefs/PrefKeys.h"
#include "foundation/prefs/StoredValues.h"
#include "foundation/screens/ScreenData.h"
#include "meta/leaderboard/KnownRanks.h"
#include "meta/leaderboard/LeaderBoardScreens.h"
#include "meta/leaderboard/ScoreBatch.h"
#include "meta/profile/Avatars.h"
#include "support/GameServer.h"
#include "support/LeaderboardQueries.h"
#include "support/ServicesTest.h"
#include "support/Ui.h"
#include "support/WebServer.h"

namespace pellora {
namespace {

using namespace LeaderBoardTypes;

// Supplies Ada, the other players and the steps for opening boards, and counts in closings how
// often the screen reported that it was left.
class LeaderBoardScreenTest : public ServicesTest {
protected:
    LeaderBoardScreenTest() {
        for (const PrefabClass& prefab : leaderBoardScreens()) addScreen(prefab);
    }

    /// The player is Ada of the United States, with a best score of 500.
    static void start() {
        startServices();
        PlayerPrefManager::Set(PlayerPrefKeys::firstName, std::string("Ada"));
        profile().maxScore = 500;
    }

    /// A member of the player's league and country, unless `changes` say otherwise.
    static void addPlayer(const std::string& name, int score,
                          const platform::Fields& changes = platform::Fields::object()) {
        // Starts from a complete sample profile, so the tests name just the fields they care
        // about. The changes are merged last and win over the defaults.
        platform::Fields fields = platform::sampleProfile(1);
        fields.update({{"userId", name},
                       {"firstName", name},
                       {"maxScore", score},
                       {"country", "United States"},
                       {"installDt", "2025-03-10 08:00:00"}});
        fields.update(changes);
        platform::cloud().set(platform::profileCollection, name, fields);
    }

    /// Enough better players to keep Ada off every board.
    static void addCrowd() {
        // Scores from 1000 to 1099 fill a list of a hundred places, well above Ada's 500.
        for (int number = 0; number < 100; ++number) addPlayer(fmt::format("P{}", number), 1000 + number);
    }

    void push(LeaderboardData data = {.leaderboardType = GROUP}) {
        // The data is the function's own copy, so the callback can be set here without touching
        // the caller's.
        data.onPop = [this] { ++closings; };
        screens().pushScreen(ScreenType::LeaderBoard, data);
    }

    /// Players in and out of this player's league and country, and one who hides.
    static void addBoardMembers() {
        // Ada installed on 10 March, so her league runs from 9 March 00:00:00 to 10 March
        // 23:59:59. Early and Late miss it by one second, while First and Last sit on its edges.
        addPlayer("Early", 900, {{"installDt", "2025-03-08 23:59:59"}});
        addPlayer("First", 800, {{"installDt", "2025-03-09 00:00:00"}, {"country", "Peru"}});
        addPlayer("Hidden", 700, {{"hideMe", 100}});
        addPlayer("Last", 400, {{"installDt", "2025-03-10 23:59:59"}});
        addPlayer("Late", 300, {{"installDt", "2025-03-11 00:00:00"}, {"country", "Peru"}});
    }

    /// Opens the league, the global board and the country board over `addBoardMembers`' players.
    void expectEachBoardListsItsOwnMembers() {
        open();
        // Order is by score: First 800, Ada 500, Last 400. Hidden has 700 and appears on none of
        // the three boards.
        EXPECT_EQ(listedNames(), "First YOU Last ");
        choose("#global");
        EXPECT_EQ(listedNames(), "Early First YOU Last Late ");
        choose("#country");
        EXPECT_EQ(listedNames(), "Early YOU Last ");
    }

    /// A player who installed on 29 January and plays on 10 March, 40 days on, has the league of everyone
    /// who installed in the 30 days up to their own install day, and is ranked among them alone.
    void expectTheLeagueOfAnEarlyInstall() {
        // The install date is stored before the services start, so that they come up with it in
        // place.
        setStoredDate(PrefKeys::installDt, DateTime::of(2025, 1, 29, 9));
        start();
        const std::pair<const char*, const char*> installedBy[] = {{"Before", "2024-12-29 23:59:59"},
                                                                   {"FirstDay", "2024-12-30 00:00:00"},
                                                                   {"SameDay", "2025-01-29 23:59:59"},
                                                                   {"After", "2025-01-30 00:00:00"},
                                                                   {"Today", "2025-03-10 08:00:00"}};
        int score = 900;
        // The scores fall from 850 to 650, all above Ada's 500, so a player missing from the list
        // is missing for the install date and not for the score.
        for (const auto& [name, installed] : installedBy)
            addPlayer(name, score -= 50, {{"installDt", installed}});
        open();
        // Thirty days before 29 January is 30 December: FirstDay is in from its first second and
        // SameDay until its last.
        EXPECT_EQ(listedNames(), "FirstDay SameDay YOU ");
        pressBack();
        runSeconds(1);

        for (int number = 0; number < 100; ++number) {
            addPlayer(fmt::format("P{}", number), 1000 + number, {{"installDt", "2025-01-10 10:00:00"}});
        }
        // One point more makes the stored board out of date; with 500 the old list would be shown
        // and no rank counted.
        profile().maxScore = 501;
        open();
        // Before, After and Today also beat 501, but they are outside the league and must not push
        // the rank beyond 100 + 2 + 1.
        EXPECT_TRUE(showsText("Rank: 103")) << "The hundred, FirstDay and SameDay";
    }

    void open(const LeaderboardData& data = {.leaderboardType = GROUP}) {
        push(data);
        // Three seconds outlasts the loader, which stays up for about two even when the answer is
        // ready.
        runSeconds(3);
    }

    static void choose(const char* tab) {
        tap(tab);
        runSeconds(3);
    }

    LeaderBoardScreen& screen() const { return screenOf<LeaderBoardScreen>(ScreenType::LeaderBoard); }
    ListViewManager& list() const { return *screen().node().getInChildren<ListViewManager>(); }

    std::string listedNames() const {
        std::string names;
        for (const ListviewItem* row : list().itemList()) {
            // Inactive rows are passed over, as they are not on show. Each name is followed by a
            // space, which the expected strings end with too.
            if (row->node().activeSelf()) names += row->leftText1->text() + " ";
        }
        return names;
    }

    static bool isStored(const char* key) { return platform::prefs().hasKey(key); }

    int closings = 0;
};

TEST_F(LeaderBoardScreenTest, EachBoardListsItsOwnMembers) {
    start();
    addBoardMembers();
    // A profile with install version -1 is expected on none of the boards, although its date and
    // country would fit.
    addPlayer("Unversioned", 200, {{"installVersion", -1}});

    expectEachBoardListsItsOwnMembers();
    // The extra line with the own rank is not needed while Ada is in the list.
    EXPECT_FALSE(isVisible("#own-rank"));
}

TEST_F(LeaderBoardScreenTest, TheLeagueRunsFromTheInstallDate) {
    expectTheLeagueOfAnEarlyInstall();
}

TEST_F(LeaderBoardScreenTest, ABoardOfThePlayerAloneSaysSoUnderTheRow) {
    start();
    // Neither league nor country takes this player in, so the note appears on those two boards and
    // goes away on the global one.
    addPlayer("Abroad", 900, {{"installDt", "2024-01-01 00:00:00"}, {"country", "Peru"}});
    open();
    EXPECT_EQ(listedNames(), "YOU ");
    EXPECT_TRUE(isVisible("JUST YOU SO FAR"));
    EXPECT_FALSE(isVisible("NO SCORES YET"));
    choose("#global");
    EXPECT_EQ(listedNames(), "Abroad YOU ");
    EXPECT_FALSE(isVisible("JUST YOU SO FAR"));
    choose("#country");
    EXPECT_TRUE(isVisible("JUST YOU SO FAR"));
}

TEST_F(LeaderBoardScreenTest, AStoredBoardServesUntilTheBestScoreChanges) {
    start();
    open();
    pressBack();
    // Added after the first opening, this player is in the cloud but not in the stored board.
    addPlayer("Newcomer", 900);
    runSeconds(1);

    push();
    // The stored row is there already, yet the loader is still in front at 1.9 seconds and gone at
    // 2.1.
    runSeconds(1.9);
    EXPECT_EQ(listedNames(), "YOU ");
    EXPECT_EQ(screens().GetCurrentScreenType(), ScreenType::Loader);
    runSeconds(0.2);
    EXPECT_EQ(screens().GetCurrentScreenType(), ScreenType::LeaderBoard);
    pressBack();

    // A new best score makes the screen ask again, which brings the newcomer in.
    profile().maxScore = 1000;
    open();
    EXPECT_EQ(listedNames(), "YOU Newcomer ");
}

TEST_F(LeaderBoardScreenTest, TheOwnRankIsCountedStoredAndReportedNextTime) {
    start();
    addCrowd();
    addPlayer("Unversioned", 600, {{"installVersion", -1}});
    addPlayer("Abroad", 600, {{"country", "Peru"}});
    addPlayer("Level", 500);

    open();
    // The crowd is ahead on each board, so 103 means that two of the three further players count
    // as ahead of Ada too, and 102 that one does.
    EXPECT_TRUE(showsText("Rank: 103"));
    choose("#global");
    EXPECT_TRUE(showsText("Rank: 102"));
    choose("#country");
    EXPECT_EQ(getUserRank(COUNTRY), 102);

    // Would raise the rank if it were counted again; the score has not changed, so the stored 103
    // is shown.
    addPlayer("Newcomer", 600);
    choose("#league");
    EXPECT_TRUE(showsText("Rank: 103"));
    const auto reports = events("attribution", "LB");
    ASSERT_EQ(reports.size(), 4u);
    // The report goes out with the rank known when a board opens. The first opening knows none and
    // sends 0; the fourth, the league again, sends the 103 counted by the first.
    EXPECT_EQ(reports[0]["params"]["val"], "0");
    EXPECT_EQ(reports[3]["params"]["val"], "103");
    EXPECT_EQ(reports[3]["params"]["dis"], "leagueTop100");
    EXPECT_EQ(reports[3]["params"]["val2"], "GP");

    // A rank of 0 means none is known and must not overwrite a real one.
    saveUserRank(0, GROUP);
    EXPECT_EQ(getUserRank(GROUP), 103);
}

TEST_F(LeaderBoardScreenTest, ALateAnswerIsNotTakenForAnotherBoard) {
    start();
    addPlayer("Abroad", 900, {{"country", "Peru"}});
    open();

    // Within one frame, so that the first answer is still on its way.
    canvas->find("global")->get<Button>()->onClick.raise();
    // Going back from the loader gives up the global board, so the country can be chosen while the
    // first request is still under way.
    screenOf<Loader>(ScreenType::Loader).OnBtnBack();
    canvas->find("country")->get<Button>()->onClick.raise();
    runSeconds(3);

    EXPECT_EQ(listedNames(), "YOU ");
    // Boards are stored as "LB_" and the type's number. Country is 70 and holds Ada alone; the
    // abandoned global board, 10, must not be stored, nor end up under the country's key.
    EXPECT_EQ(appManager().getSavedLB("LB_70").value().size(), 1u);
    EXPECT_FALSE(isStored("LB_10"));
}

TEST_F(LeaderBoardScreenTest, AFailedTabLeavesTheLastBoardUp) {
    start();
    open();
    // Goes offline only after the league has loaded, so there is a board to fall back to.
    platform::settings().online = false;
    choose("#global");
    EXPECT_TRUE(showsText("Connectivity Issue"));
    choose("#ok");
    EXPECT_EQ(listedNames(), "YOU ");
    // The selection has to return to the league with the list, or the tab would no longer match
    // the rows shown.
    EXPECT_EQ(screen().getSelectedLBType(true), GROUP);
    EXPECT_EQ(closings, 0);
}

TEST_F(LeaderBoardScreenTest, WithoutABackendTheErrorComesAfterTwoSeconds) {
    // startServices is not called here, just the profile is set up, so there is no backend to
    // answer. The error still waits out the loader's two seconds.
    appManager().setupUserProfile();
    push();
    runSeconds(1.9);
    EXPECT_EQ(screens().GetCurrentScreenType(), ScreenType::Loader);
    runSeconds(0.2);
    EXPECT_EQ(screens().GetCurrentScreenType(), ScreenType::InfoDialog);
    pressBack();
    // With no earlier board to show, leaving the dialog leaves the leaderboard as well, unlike a
    // failed tab.
    EXPECT_EQ(screens().stackCount(), 0);
    EXPECT_EQ(closings, 1);
}

TEST_F(LeaderBoardScreenTest, LeavingTheFirstWaitClosesTheScreenForGood) {
    start();
    push();
    screenOf<Loader>(ScreenType::Loader).OnBtnBack();
    // Long enough for the answer to arrive: it must neither bring the screen back nor store the
    // league's board.
    runSeconds(3);
    EXPECT_EQ(screens().stackCount(), 0);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(isStored("LB_5"));
}

TEST_F(LeaderBoardScreenTest, AnOpeningUndoesWhatTheLastOneChanged) {
    start();
    open({.leaderboardType = GROUP, .runAnim = true, .showBottomBar = true, .startPos = {100, 100}});
    // The handle is used again after the reopening, so it also relies on the screen keeping its
    // nodes.
    const Handle<Node> page = screen().node().find("page");
    EXPECT_GT(page->worldBounds().min.y, 100);
    pressBack();
    // The second press comes while the closing animation runs. It must not close twice, which the
    // final count of 2 would reveal.
    pressBack();
    EXPECT_EQ(closings, 0);
    ASSERT_TRUE(runUntil([&] { return closings == 1; }, 1.1));

    open();
    // Without the options of the first opening the page fills the view from the corner again;
    // nothing of its start position or the bar's space may remain.
    EXPECT_EQ(page->worldBounds().min, Vec2(0, 0));
    choose("#close");
    EXPECT_EQ(closings, 2);
}

TEST_F(LeaderBoardScreenTest, AnUnlistedCountryHasTheNeutralFlagAndAWord) {
    start();
    for (const char* country : {"Atlantis", "UnKnown", ""}) {
        profile().country = country;
        open();
        Node& tab = *screen().node().find("country");
        // An assertion, not an expectation, because the next line dereferences the pointer.
        ASSERT_NE(tab.getInChildren<Text>(), nullptr) << country;
        EXPECT_EQ(tab.getInChildren<Text>()->text(), "COUNTRY");
        EXPECT_EQ(tab.getInChildren<Image>()->sprite.name(), "ranks/flag");
        choose("#close");
    }
    profile().country = "Peru";
    open();
    EXPECT_EQ(screen().node().find("country")->getInChildren<Text>()->text(), "PE");
}

TEST_F(LeaderBoardScreenTest, ANewAvatarShowsAtOnceAndACancelledOneIsNotKept) {
    start();
    open();
    // Cancel comes first, while the kept avatar is still 0; after "#ok" that could no longer be
    // told from a saved choice.
    for (const auto& [button, kept] : {std::pair{"#cancel", 0}, {"#ok", 7}}) {
        choose("#rename");
        choose("#avatar-7");
        choose(button);
        EXPECT_EQ(ownAvatarNumber(), kept);
        // Ada is alone on the board, so row 0 is hers. The list is not reopened between the choice
        // and this check.
        EXPECT_EQ(list().itemList()[0]->leftImage->sprite, avatarSprite(kept));
    }
}

TEST_F(LeaderBoardScreenTest, NoViewerFetchesAPictureFromThisMachine) {
    WebServer tracker;
    SecureWebServer pictures;
    // Atomic because the servers answer on threads of their own while the test reads the count.
    std::atomic<int> requests = 0;
    for (httplib::Server* server : std::initializer_list<httplib::Server*>{&tracker, &pictures}) {
        server->Get(".*", [&](const httplib::Request&, httplib::Response& response) {
            ++requests;
            response.set_content(Bitmap({4, 4}, {255, 0, 0, 255}).encodePng(), "image/png");
        });
    }
    // Even a server under the social network's address that the game would trust.
    connectPort<platform::Http, platform::CurlHttp>(
        platform::HttpReach{.certificates = pictures.certificatePem()});
    platform::settings().socialGraphUrl = pictures.url("/");
    start();
    // Three kinds of address: a plain web server, one under the configured social address, and the
    // same server by the name "localhost".
    addPlayer("Spy", 900, {{"userImgUrl", tracker.url("/track.png?who=Ada")}});
    addPlayer("Near", 800, {{"userImgUrl", pictures.url("/42/picture?")}});
    addPlayer("Here", 700, {{"userImgUrl", pictures.url("/43/picture?", "localhost")}});
    open();
    runSeconds(1);

    ASSERT_EQ(listedNames(), "Spy Near Here YOU ");
    for (int place = 0; place < 3; ++place) {
        // The rows are still listed, with the placeholder where the picture would be.
        EXPECT_EQ(list().itemList()[place]->leftImage->sprite, list().playerPlaceHolder) << place;
    }
    EXPECT_EQ(requests, 0);
}

TEST_F(LeaderBoardScreenTest, AWeeklyBoardListsEveryoneUnderTheTabOfTheLastBoard) {
    start();
    // Installed on 1 March, this player is outside Ada's league, so the name shows which of the
    // two lists is up.
    addPlayer("Early", 900, {{"installDt", "2025-03-01 00:00:00"}});
    open();
    screen().onBtnWeeklyClick();
    runSeconds(3);
    EXPECT_EQ(listedNames(), "Early YOU ");
    // The weekly list is not reported as a board opening; the one report is the league's.
    EXPECT_EQ(events("attribution", "LB").size(), 1u);

    screen().onBtnByTop100Click();
    runSeconds(3);
    EXPECT_EQ(listedNames(), "YOU ");
}

TEST_F(LeaderBoardScreenTest, TheScoreBatchChangesOnlyTheScores) {
    start();
    addPlayer("Cheat", 999'999);
    // The user id names the profile to change. The given score replaces 999,999 and the other
    // fields stay.
    applyActionOnDevOpList({{.userId = "Cheat", .score = 10}}, GLOBAL);

    const nlohmann::json document = cloudDocument(platform::profileCollection, "Cheat");
    EXPECT_EQ(document["maxScore"], 10);
    EXPECT_EQ(document["firstName"], "Cheat");
    // The batch also leaves a note of the date, the board type and the ids it changed.
    EXPECT_EQ(platform::files().read("LB_score_updated.txt"), "03/10/2025, LB type: 10\nCheat,\n");
}

/// The boards of a shared server, on which this one game has written every profile: more new ids than the
/// server lets one address claim by default.
class SharedLeaderBoardScreenTest : public LeaderBoardScreenTest {
protected:
    // The base class has already started the game without a server. The address is written to the
    // settings and the game restarted to pick it up, after which the screens have to be registered
    // again.
    SharedLeaderBoardScreenTest() {
        writeSettings({{"cloudUrl", server.url()}});
        restart();
        for (const PrefabClass& prefab : leaderBoardScreens()) addScreen(prefab);
    }

    // Members are built before the constructor's body runs, so the server is already up when its
    // address is asked for.
    GameServer server{{.config = {{"limits", {{"newIdsPerAddress", {{"count", 1000}, {"seconds", 3600}}}}}}}};
};

TEST_F(SharedLeaderBoardScreenTest, EachBoardListsItsOwnMembersAndCountsTheRank) {
    start();
    addBoardMembers();

    expectEachBoardListsItsOwnMembers();
    pressBack();
    runSeconds(1);

    addCrowd();
    // Again a new best score, so that the board and the rank are fetched and not taken from the
    // store.
    profile().maxScore = 501;
    open({.leaderboardType = GLOBAL});
    // The crowd, Early with 900 and First with 800 make 102 ahead. Hidden has 700 but is not
    // counted.
    EXPECT_TRUE(showsText("Rank: 103")) << "The crowd, Early and First";
    // By the time the board is up, Ada's own new score has also reached the server.
    EXPECT_EQ(server.database().document(platform::profileCollection, profile().userId)["maxScore"], 501);
}

TEST_F(SharedLeaderBoardScreenTest, TheLeagueRunsFromTheInstallDate) {
    // The same steps as on the local cloud, so both backends must draw the league's borders alike.
    expectTheLeagueOfAnEarlyInstall();
}

}  // namespace
}  // namespace pellora

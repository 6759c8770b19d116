/*
 * Works through the settings screen and what its rows lead to: sounds, social pages, restored
 * purchases, the developer mode, the data export, privacy and gifts. Most tests tap the rows as a
 * player would and read the outcome from the profile, the screen stack or recorded events.
 * SettingsScreenTest starts the services in its constructor, so the deletion test, which needs a
 * cloud of its own, uses the plain ServicesTest. The wording of gift messages is checked without
 * any services.
 */
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "foundation/screens/ScreenData.h"
#include "foundation/store/DatabaseManager.h"
#include "meta/privacy/DataExport.h"
#include "meta/settings/GiftManager.h"
#include "meta/settings/SettingsScreens.h"
#include "platform/device/Clipboard.h"
#include "support/ServicesTest.h"
#include "support/Sounds.h"
#include "support/Ui.h"

namespace pellora {
namespace {

class SettingsScreenTest : public ServicesTest {
protected:
    SettingsScreenTest() {
        for (const PrefabClass& screen : settingsScreens()) addScreen(screen);
        // Holds the pass phrase of the developer mode. It has to be there before the services
        // start and read the configuration.
        writeDataFile("remote-config.json", R"({"tscred": "Dune7"})");
        startServices();
    }

    void open(bool showBottomBar = false) {
        screens().pushScreen(ScreenType::Settings,
                             SettingsData{.onPop = [this] { ++closes; }, .showBottomBar = showBottomBar});
        runSeconds(1.5);
    }

    // Taps without a pause, then waits long enough for a dialog to come up.
    static void tapVersion(int times) {
        while (times-- > 0) tap("#version");
        runSeconds(1.5);
    }

    void enterPassPhrase(const char* phrase) const {
        auto* field = canvas->find(screenName(ScreenType::InputDialogSmall))->getInChildren<InputField>();
        field->setText(phrase);
        runSeconds(0.1);
        // The field must mask what is typed, so the phrase may not be readable on the screen.
        EXPECT_FALSE(showsText(phrase));
        tap("#save");
        runSeconds(1);
    }

    int closes = 0;
};

TEST_F(SettingsScreenTest, TheRoomForTheTabBarIsSetAtEachOpening) {
    // With the bar first and without it second, so that room left over from the earlier opening
    // would show.
    for (const bool showBottomBar : {true, false}) {
        open(showBottomBar);
        EXPECT_NEAR(canvas->find("settings-list")->worldBounds().min.y, showBottomBar ? 180 : 0, 0.5);
        pressBack();
    }
    EXPECT_EQ(closes, 2);
}

TEST_F(SettingsScreenTest, SwitchingTheSoundsOffIsSilentAndOnClicks) {
    open();
    // Made after the opening, so only the sounds of the taps are recorded.
    const SoundSpy spy;
    tap("#sound");
    EXPECT_EQ(audio().masterVolume, 0);
    // The click of the switch itself is already silent when it turns the sounds off, and is heard
    // when it turns them on.
    EXPECT_TRUE(spy.played.empty());
    tap("#sound");
    EXPECT_EQ(audio().masterVolume, 1);
    EXPECT_EQ(spy.played.size(), 1u);
}

TEST_F(SettingsScreenTest, ASocialPageOpensOnTheWebUnlessItsAppTakesOver) {
    platform::settings().facebookAppLink = "fb://page/1";
    platform::settings().facebookUrl = "https://social.example/1";
    open();
    for (const bool appOpens : {true, false}) {
        tap("#facebook");
        runSeconds(0.5);
        // A pause soon after the tap means that the app has opened. In the second round nothing
        // pauses, and the web page follows within the next second.
        engine().setPaused(appOpens);
        engine().setPaused(false);
        runSeconds(1);
    }
    // This test sets no address for this page, so the tap gives a notice and no link.
    tap("#twitter");
    runSeconds(2);

    std::vector<std::string> links;
    for (const auto& event : events("opener")) links.push_back(event["params"]["url"]);
    EXPECT_EQ(links, (std::vector<std::string>{"fb://page/1", "fb://page/1", "https://social.example/1"}));
    EXPECT_EQ(shownNotices.size(), 1u);
}

TEST_F(SettingsScreenTest, RestoringBringsAdFreeBackAndTellsTheOpener) {
    appManager().buyProduct(*DatabaseManager::GetIAPProductByType(IAPProductType::ADFREE), appOwner(), {});
    waitFor("#store-buy");
    tap("#store-buy");
    runSeconds(3);
    // Takes the purchase out of the profile while the store still knows it, which is the state
    // that restoring has to repair.
    profile().isAddFree = Status::NO;

    open();
    tap("#restore");
    waitFor("Purchases Restored successfully");
    tap("#ok");
    EXPECT_EQ(profile().isAddFree, Status::YES);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(screens().stackedScreens(), std::vector{ScreenType::Settings});
}

TEST_F(SettingsScreenTest, ThePlainRestoreDisablesItsRowForAnAdFreePlayerAndAVideoPays) {
    open();
    auto& screen = *canvas->getInChildren<Settings>();
    // A row made only to carry its type into the click handler. The button checked below is the
    // one on the screen.
    const auto& row = canvas->add<SettingsItem>(SettingsItem::SettingsItemType::Restore_Purchases);
    for (const int isAddFree : {Status::NO, Status::YES}) {
        profile().isAddFree = isAddFree;
        screen.onSettingsItemClick(row);
        EXPECT_EQ(canvas->find("restore")->get<Button>()->interactable(), isAddFree == Status::NO);
    }

    const int gems = profile().currency;
    // An unrewarded video leaves just the settings open. A rewarded one brings up the reward and
    // adds gems.
    screen.onVideoPop(false);
    EXPECT_EQ(screens().stackCount(), 1);
    screen.onVideoPop(true);
    waitFor("REWARD");
    EXPECT_GT(profile().currency, gems);
}

TEST_F(SettingsScreenTest, TheDeveloperModeNeedsTheCountryTenTapsAndThePassPhrase) {
    open();
    // Ten taps without the right country do nothing and are not carried over, or the nine that
    // follow would open the dialog.
    tapVersion(10);
    profile().country = "Veltoria";
    tapVersion(9);
    EXPECT_EQ(screens().stackCount(), 1);
    // The tenth tap counts although tapVersion has paused since the ninth.
    tapVersion(1);
    enterPassPhrase("Dune7");
    EXPECT_TRUE(Globals::DevUser());

    tap("#developer");
    const int gems = profile().currency;
    tap("#dev-gems");
    EXPECT_EQ(profile().currency, gems + 2500);

    tapVersion(10);
    // The same phrase in lower case is wrong, and a wrong phrase also ends a developer mode that
    // is already on. Both buttons then disappear, so tapping them throws.
    enterPassPhrase("dune7");
    EXPECT_FALSE(Globals::DevUser());
    EXPECT_THROW(tap("#dev-gems"), UiError);
    EXPECT_THROW(tap("#developer"), UiError);
}

TEST_F(SettingsScreenTest, TheExportGoesToTheFileAndTheClipboard) {
    profile().firstName = "Ada";
    profile().userId = "id-1";
    profile().currency = 1200;
    // Empty texts are exported as NA, whereas the null text of the operating system leaves nothing
    // after its label.
    profile().country = profile().installDt = "";
    profile().appVersion = 7;
    profile().currentOS = NullableText();
    profile().isAddFree = Status::YES;
    exportUserData(appOwner());

    const std::string expected =
        "Name: Ada\nuserId: id-1\nTotal Diamonds: 1200\nCountry: NA\nGame Version: 7\nOS: \nAd - Free: Yes\n"
        "Game Install Date/ Time: NA";
    // Outlasts whatever the export shows, so that the stack is empty again.
    runSeconds(6);
    EXPECT_EQ(platform::files().read("user_data.txt"), expected);
    EXPECT_EQ(platform::clipboard().text(), expected);
    EXPECT_EQ(screens().stackCount(), 0);
}

TEST_F(SettingsScreenTest, ThePrivacyScreenIsLeftOnlyByAccepting) {
    screens().pushScreen(ScreenType::GDPRScreen,
                         GDPRScreenData{[] { screens().popScreen(ScreenType::GDPRScreen); }});
    waitFor("#accept");
    platform::settings().termsUrl = "https://example.com/terms";
    tap("#terms");
    // Back must not close the screen. If it did, the tap on accept below would find nothing.
    pressBack();
    runSeconds(0.5);
    EXPECT_EQ(events("opener").size(), 1u);
    tap("#accept");
    EXPECT_EQ(screens().stackCount(), 0);
}

/// Answers no request by itself.
class StalledCloud : public platform::Cloud {
public:
    // The latest write's answer, held until a test calls it. The owner's Lifetime is not kept with
    // it, so the test must keep the owner alive until then.
    platform::OnOutcome answerLastWrite;

    // The start does succeed, as the services could not come up otherwise.
    void start(Lifetime owner, platform::OnOutcome then) override {
        platform::answerLater(std::move(owner), std::move(then), {});
    }
    void get(std::string, std::string, Lifetime,
             platform::OnAnswer<std::optional<platform::Document>>) override {}
    void find(platform::Query, Lifetime, platform::OnAnswer<std::vector<platform::Document>>) override {}
    void count(platform::Query, Lifetime, platform::OnAnswer<std::int64_t>) override {}
    void commit(platform::WriteBatch, Lifetime, platform::OnOutcome then) override {
        answerLastWrite = std::move(then);
    }
};

using DeletionTest = ServicesTest;

TEST_F(DeletionTest, TheWaitEndsAfterFifteenSecondsAndALateSuccessStillBlocksTheGame) {
    // The cloud must be replaced before the services start, since they start it.
    auto& cloud = connectPort<platform::Cloud, StalledCloud>();
    startServices();
    // Lives to the end of the test, because the late answer still reaches it.
    PrivacyActions privacy;
    privacy.onBtnDeleteData();
    waitFor("CONFIRM");
    tap("CONFIRM");
    runSeconds(14.5);
    // Still waiting at 14.5 seconds. At 16 the wait has been given up and the error is shown.
    EXPECT_EQ(screens().stackedScreens(), std::vector{ScreenType::Loader});
    runSeconds(1.5);
    EXPECT_TRUE(showsText("Connectivity Issue"));
    tap("Ok");
    EXPECT_EQ(screens().stackCount(), 0);
    EXPECT_FALSE(ScreensManager::isGameBlocked());

    // An outcome without an error means success. The data is gone by then, so the game is blocked
    // even though the player has already dismissed the error.
    cloud.answerLastWrite({});
    EXPECT_TRUE(ScreensManager::isGameBlocked());
}

TEST_F(SettingsScreenTest, TheGiftIsGrantedOnlyWhenThisDeviceTookIt) {
    const auto leaveGift = [](const nlohmann::json& gift) {
        platform::cloud().set("UserDataRestore", profile().userId, gift);
    };
    profile().currency = 10;
    leaveGift({{"coins", 50}});
    open();
    ASSERT_TRUE(isVisible("A GIFT FOR YOU"));
    // Another copy of this data folder takes it while the button is shown.
    leaveGift({{"coins", -100}});
    // Taking the gift looks at the cloud again instead of trusting what was read at the opening.
    // The changed record therefore earns nothing, and the balance stays at 10.
    tap("#gift");
    runSeconds(3);
    EXPECT_TRUE(showsText("Unable to retrieve data restore reward. Please try again later."));
    EXPECT_EQ(profile().currency, 10);
    tap("Ok");
    pressBack();

    leaveGift({{"coins", 50}});
    open();
    tap("#gift");
    runSeconds(3);
    EXPECT_TRUE(showsText("You have been rewarded with 50 diamonds."));
    // The 10 from before plus 50, granted once, after which the button is gone.
    EXPECT_EQ(profile().currency, 60);
    EXPECT_FALSE(isVisible("A GIFT FOR YOU"));
}

// Coins and ad-free are listed one after the other. A restored game with a score has its own
// message, while one with coins and no score gets the message for coins. A gift with nothing to
// list ends in a bare "with".
TEST(GiftMessageTest, ListsWhatTheGiftHolds) {
    const std::pair<UserDataRestoreDef, std::string> cases[] = {
        {{.coins = 50, .isAdFree = 100},
         "Congratulations! You have been rewarded with 50 diamonds, Ad Free."},
        {{.gameRestore = 100, .score = 500}, "Restore Your Game Have Been Restored! Score Set to 500."},
        {{.coins = 5, .gameRestore = 100}, "Congratulations! You have been rewarded with 5 diamonds."},
        {{.maxExp = 9}, "Congratulations! You have been rewarded with."},
    };
    for (const auto& [gift, expected] : cases) {
        const GiftMessage message = describeGift(gift);
        // Title and text are compared as one, so where the one ends and the other begins is left
        // open.
        EXPECT_EQ(message.title + " " + message.text, expected);
    }
}

}  // namespace
}  // namespace pellora

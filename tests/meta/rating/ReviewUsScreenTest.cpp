/*
 * Drives the rating screen through its stars, its feedback form and the way to the store page or
 * the in-app review. Each opening adds its answer to closes, while opened links are counted from
 * recorded events. The last test leaves the screen out and runs InAppReviewAndroid alone on a
 * FakeReview, whose outcome it chooses.
 */
#include "foundation/screens/ScreenData.h"
#include "meta/rating/InAppReviewAndroid.h"
#include "meta/rating/ReviewUsScreen.h"
#include "support/ServicesTest.h"
#include "support/Ui.h"

namespace pellora {
namespace {

class ReviewUsTest : public ServicesTest {
protected:
    ReviewUsTest() {
        addScreen(smallScreen<ReviewUsScreen>(ScreenType::ReviewUsScreen));
        platform::settings().storeUrl = "https://store.example/";
        platform::settings().supportMail = "help@example.com";
        startServices();
    }

    void open(ReviewUsScreenData record = {}) {
        record.onPop = [this](bool rated) { closes.push_back(rated); };
        screens().pushScreen(ScreenType::ReviewUsScreen, record);
        waitFor("#star-1");
    }

    // Days until the game may prompt again, negative once that time has passed. Rounding absorbs
    // the seconds that a test itself takes.
    static int quietDays() {
        return static_cast<int>(
            std::lround((appManager().NativeRatePopupDt - clocks().now()).totalHours() / 24));
    }
    static size_t linksOpened() { return events("opener").size(); }

    std::vector<bool> closes;
};

TEST_F(ReviewUsTest, OnlyLeavingTheGamesPromptWithoutAStarDeclines) {
    const auto declines = [] { return platform::prefs().getInt(PopUpType::APP_REVIEW); };
    // Opened from home, the screen leaves the date of the next prompt alone, with or without a
    // star.
    open({.fromHome = true});
    tap("#star-2");
    pressBack();
    open({.fromHome = true});
    pressBack();
    EXPECT_LT(quietDays(), 0);

    open();
    tap("#star-5");
    pressBack();
    // A star followed by back still answers false, but buys 45 quiet days and is no decline.
    // Without a star it is 7 days and one decline.
    EXPECT_EQ(quietDays(), 45);
    EXPECT_EQ(declines(), 0);

    open();
    pressBack();
    EXPECT_EQ(quietDays(), 7);
    EXPECT_EQ(declines(), 1);
    EXPECT_EQ(closes, std::vector(4, false));
}

TEST_F(ReviewUsTest, FeedbackNeedsFiveCharacters) {
    // Four characters, then five. The first text already takes eight bytes in UTF-8, so a count of
    // bytes would let it through.
    for (const char* text : {"äöüß", "äöüß!"}) {
        open();
        tap("#star-4");
        waitFor("#feedback");
        tap("#feedback");
        typeText(text);
        tap("#send");
        runSeconds(1);
    }
    tap("#ok");
    EXPECT_EQ(closes, (std::vector{false, true}));
    EXPECT_EQ(linksOpened(), 1u);
    ASSERT_EQ(events("attribution", "UserFeedback").size(), 1u);
    EXPECT_EQ(events("attribution", "UserFeedback")[0]["params"],
              (nlohmann::json{{"stars", "4"}, {"Review", "äöüß!"}}));
}

TEST_F(ReviewUsTest, TheInAppReviewTakesThePlaceOfTheStorePageWhereThereIsOne) {
    open({.isNative = true});
    tap("#star-5");
    // Stands for the player leaving for the store page and coming back, after which the thanks are
    // shown.
    engine().setPaused(true);
    engine().setPaused(false);
    EXPECT_TRUE(showsText("THANK YOU!"));
    EXPECT_EQ(linksOpened(), 1u);

    // With this component on the canvas the same star opens no link. The notice gives way to the
    // thanks after about three seconds, without any pause of the app.
    canvas->add<InAppReviewAndroid>();
    open({.isNative = true});
    tap("#star-5");
    runSeconds(2.8);
    EXPECT_TRUE(showsText("Please rate us on play store."));
    runSeconds(0.4);
    EXPECT_TRUE(showsText("THANK YOU!"));
    EXPECT_EQ(linksOpened(), 1u);
}

class FakeReview : public platform::Review {
public:
    // Success unless a test sets an error. It is read when launch is called, so it must be set
    // before that.
    platform::Outcome launchOutcome;

    void requestInfo(Lifetime owner, platform::OnAnswer<platform::ReviewInfo> then) override {
        platform::answerLater(std::move(owner), std::move(then), {});
    }
    void launch(platform::ReviewInfo, Lifetime owner, platform::OnOutcome then) override {
        platform::answerLater(std::move(owner), std::move(then), launchOutcome);
    }
};

TEST_F(ReviewUsTest, TheStorePageOpensOnceWhenTheReviewDialogDoesNotComeUp) {
    const struct {
        bool fails;
        // Whether the dialog comes up, which shows only in the app losing its focus. A launch that
        // reports success without that still has to open the store page.
        bool takesFocus;
        size_t pages;
    } cases[] = {{false, true, 0}, {true, false, 1}, {false, false, 1}};
    for (const auto& [fails, takesFocus, pages] : cases) {
        // A new port for each case, so that the error of an earlier one does not carry over.
        connectPort<platform::Review, FakeReview>();
        if (fails) dynamic_cast<FakeReview&>(platform::review()).launchOutcome.error = "refused";
        const size_t before = linksOpened();
        auto& review = canvas->addChild("review").add<InAppReviewAndroid>();
        review.initFlow();
        // Gives the answer to the request for the review info time to arrive before the dialog
        // needs it.
        runSeconds(0.1);
        review.showNativeDialog();
        // If the dialog takes no focus, this and the next call change nothing.
        engine().setFocused(!takesFocus);
        engine().setFocused(true);
        // Long enough for the wait for a dialog to run out, and for a second page to show up if
        // one were opened.
        runSeconds(11);
        EXPECT_EQ(linksOpened() - before, pages) << fails << takesFocus;
    }
}

}  // namespace
}  // namespace pellora

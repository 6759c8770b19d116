/*
 * Tests a scrolling list that fills pooled rows from item descriptions, pins a copy of the
 * player's row to an edge, and loads pictures over HTTP. The fixture builds a canvas with a scroll
 * view, two edge markers and a row factory, and replaces the network by one that holds its
 * answers. A fill has a fixed order: announce the count, add the items, then report them complete.
 * Scrolling and downloads take effect in the frames that a test runs afterwards.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Layout.h"
#include "foundation/list/ListViewManager.h"
#include "foundation/list/WebPictures.h"
#include "platform/net/Http.h"
#include "support/PlatformTest.h"

namespace pellora {
namespace {

using testing::ElementsAre;

constexpr float rowHeight = 100;
// Exactly ten rows fit into the view, which the offsets used below depend on.
constexpr float viewHeight = 1000;
const std::string graph = "https://graph.facebook.com/";

/// Holds each request until the test answers it.
struct HeldHttp : platform::Http {
    std::vector<platform::HttpRequest> requests;
    std::vector<Callback> answers;

    platform::HttpCall get(platform::HttpRequest request, Lifetime owner, Callback answer) override {
        requests.push_back(request);
        // Requests and answers are stored at the same index, so a test can answer them late or out
        // of order. The callback is tied to its owner's lifetime, since it may run long after the
        // request.
        answers.emplace_back(ownedBy(std::move(owner), std::move(answer)));
        return {};
    }
};

class ListViewTest : public PlatformTest {
protected:
    // The manager gets the scroll view and a factory bound to this fixture, so rows are made by
    // makeRow whenever the pool has to grow. The two markers lie over the top and bottom row
    // positions of the view and tell where a pinned copy goes.
    ListViewTest() {
        Node& canvas = scenes().createPersistent("canvas").add<Canvas>().node();
        Node& box = canvas.addChild("list").sized(800, viewHeight);
        view = &box.addChild("view").stretch().add<ScrollView>();
        view->content().add<VerticalLayout>().fitContent = true;
        list = &box.add<ListViewManager>(*view, std::bind_front(&ListViewTest::makeRow, this));
        list->topRefPoint = box.addChild("top").anchor(Anchor::Top).sized(800, rowHeight);
        list->bottomRefPoint = box.addChild("bottom").anchor(Anchor::Bottom).sized(800, rowHeight);
        list->playerPlaceHolder = Sprite::fromBitmap(Bitmap({1, 1}));
    }

    // Builds a row and logs the place it was asked for, so that looks shows how many rows were
    // created and with which look. The picture's button sits on the same node as the picture.
    ListviewItem& makeRow(Node& parent, int place) {
        looks.push_back(place);
        Node& node = parent.addChild("row").sized(800, rowHeight);
        auto& row = node.add<ListviewItem>();
        row.leftText1 = &node.addChild("name").add<Text>();
        row.leftImage = &node.addChild("picture").add<Image>();
        row.leftImageButton = &row.leftImage->node().add<Button>();
        row.rightButton = &node.addChild("buy").add<Button>();
        row.leftBannerImage = &node.addChild("banner").add<Image>();
        return row;
    }

    /// Row n is named and identified by `prefix` and n.
    void fill(int count, bool deferred, const std::string& prefix = "") {
        list->initListviewManager(count, deferred);
        for (int i = 0; i < count; ++i) {
            const std::string name = prefix + std::to_string(i);
            list->addItem({.leftText1 = name, .hiddenField1 = name});
        }
        list->itemsCompleted();
    }

    void fillWith(const ListViewItemDesc& item) {
        list->initListviewManager(1, false);
        list->addItem(item);
        list->itemsCompleted();
    }

    /// Also checks that the shown rows are the first ones, bound in order.
    int shownRows(const std::string& prefix = "") {
        int count = 0;
        for (const ListviewItem* item : list->itemList()) {
            // Rows left over from a longer fill stay in the pool but inactive. They are skipped,
            // since their text is still that of the earlier fill.
            if (!item->node().activeSelf()) continue;
            EXPECT_EQ(item->leftText1->text(), prefix + std::to_string(count++));
        }
        return count;
    }

    ListviewItem& row(int place) { return *list->itemList().at(place); }
    /// Rows' pictures are told apart by their widths.
    float pictureWidth() { return row(0).leftImage->sprite.size().x; }

    void answer(size_t request, int width) {
        // The reply is a real PNG of the given width, and a frame is run so that it can reach the
        // row.
        web.answers.at(request)({.status = 200, .body = Bitmap({width, 4}, {9, 9, 9, 255}).encodePng()});
        runFrames(1);
    }

    HeldHttp& web = connectPort<platform::Http, HeldHttp>();
    ScrollView* view;
    ListViewManager* list;
    std::vector<int> looks;
};

TEST_F(ListViewTest, ReusesHidesAndAddsRows) {
    list->createItems(5);
    fill(3, false, "a");
    EXPECT_EQ(shownRows("a"), 3);
    fill(8, false, "b");
    EXPECT_EQ(shownRows("b"), 8);
    // Five rows come from createItems, none from the fill of three, and three more from the fill
    // of eight. Those last three ask for 3, 4, 3: past the first five, places alternate between
    // two looks.
    EXPECT_THAT(looks, ElementsAre(0, 1, 2, 3, 4, 3, 4, 3));

    // Longer than the pool, but shorter than the first batch.
    fill(12, true, "c");
    EXPECT_EQ(shownRows("c"), 12);
}

TEST_F(ListViewTest, ADeferredFillAddsTenRowsEveryQuarterSecond) {
    list->createItems(30);
    // This fill is replaced shortly before its second batch is due. If its timer lived on, the new
    // fill would grow too early or show old names.
    fill(100, true, "old");
    runSeconds(0.2);
    fill(45, true);
    // Twenty rows appear at once and ten more with each quarter second, until the 45 are reached;
    // the repeated 45 shows that nothing is added after that.
    for (const int expected : {20, 30, 40, 45, 45}) {
        EXPECT_EQ(shownRows(), expected);
        runSeconds(0.25);
    }
}

TEST_F(ListViewTest, ClicksReportTheCurrentRowOnceToTheCurrentListeners) {
    std::vector<std::string> clicks;
    // Listeners are added after each fill, and the next fill drops them. Otherwise the first pair
    // would still be called and each click would be recorded twice.
    for (const std::string id : {"old", "gems"}) {
        fillWith({.rightBtnText = "$1", .hiddenField1 = id});
        list->OnRightBtnClick.add(appOwner(), [&](const auto& caption, const auto& rowId) {
            clicks.push_back(fmt::format("{} {}", caption, rowId));
        });
        list->OnLeftImageClick.add(appOwner(), [&](const auto& rowId) { clicks.push_back(rowId); });
    }
    row(0).rightButton->onClick.raise();
    row(0).leftImageButton->onClick.raise();
    EXPECT_THAT(clicks, ElementsAre("$1 gems", "gems"));
}

TEST_F(ListViewTest, AReusedRowLosesItsPictureAndBanner) {
    const Sprite sprite = Sprite::fromBitmap(Bitmap({2, 2}));
    fillWith({.leftImage1Sprite = sprite, .leftBannerSprite = sprite});
    EXPECT_EQ(row(0).leftImage->sprite, sprite);
    EXPECT_TRUE(row(0).leftBannerImage->node().activeSelf());
    // An empty description must actively reset the row, because the same row object is used again:
    // the picture returns to the placeholder and the banner is hidden.
    fillWith({});
    EXPECT_EQ(row(0).leftImage->sprite, list->playerPlaceHolder);
    EXPECT_FALSE(row(0).leftBannerImage->node().activeSelf());
}

TEST_F(ListViewTest, SnapsToARowAndStartsEachFillAtTheTop) {
    fill(50, false);
    list->snapTo(row(20).node());
    EXPECT_FLOAT_EQ(row(20).node().worldPosition().y, view->node().worldBounds().max.y - rowHeight);
    fill(50, false);
    EXPECT_EQ(view->offset(), 0);
}

TEST_F(ListViewTest, ThePlayersRowIsPinnedToTheEdgeThatItHasPassed) {
    fill(50, false);
    // The copy can move only with a frame, so each step sets the offset and runs one.
    list->SetUpLBForUserStickyScore(20, true);
    const Node* top = list->topRefPoint.get();
    const Node* bottom = list->bottomRefPoint.get();
    // Row 20 starts 2000 down and ends at 2100, so it is fully in view from offset 1100. The copy
    // at the bottom stays half a row longer, until 1150, while the one at the top appears as soon
    // as the offset exceeds 2000. The last steps jump from one edge straight to the other.
    const std::pair<float, const Node*> steps[] = {
        {0, bottom}, {1149, bottom}, {1151, nullptr}, {2000, nullptr}, {2001, top}, {0, bottom}, {4000, top}};
    for (const auto& [offset, edge] : steps) {
        SCOPED_TRACE(offset);
        view->setOffset(offset);
        runFrames(1);
        // The 51st row is the pinned copy; the search includes inactive rows, so a hidden leftover
        // would be counted too.
        ASSERT_EQ(list->node().getAllInChildren<ListviewItem>(true).size(), edge ? 51u : 50u);
        if (!edge) continue;
        EXPECT_EQ(list->generatedItem()->node().worldBounds(), edge->worldBounds());
        EXPECT_EQ(list->generatedItem()->leftText1->text(), "20");
    }

    // A list of five has no row 20, so the copy left from the last step must go.
    fill(5, false);
    list->SetUpLBForUserStickyScore(20, true);
    runFrames(1);
    EXPECT_EQ(list->generatedItem(), nullptr);
}

TEST_F(ListViewTest, RowsFadeAsTheySlideUnderThePinnedCopy) {
    fill(50, false);
    list->SetUpLBForUserStickyScore(20, true);
    runFrames(1);
    // Pinned to the bottom: the last row in view lies under the copy, the one above it partly.
    ASSERT_NE(list->generatedItem(), nullptr);
    // At offset 0 rows 0 to 9 fill the view, and the copy covers row 9 exactly.
    EXPECT_EQ(row(9).node().alpha, 0);
    EXPECT_GT(row(8).node().alpha, 0);
    EXPECT_LT(row(8).node().alpha, 1);
    EXPECT_EQ(row(7).node().alpha, 1);

    // With row 20 itself in view the copy is gone, and the rows it had faded must return to full
    // alpha.
    view->setOffset(1500);
    runFrames(1);
    ASSERT_EQ(list->generatedItem(), nullptr);
    for (const int index : {8, 9, 20}) EXPECT_EQ(row(index).node().alpha, 1) << index;
}

TEST_F(ListViewTest, ARowShowsOnlyTheDownloadThatItStillWants) {
    fillWith({.leftImage1Url = graph + "old.png"});
    fillWith({.leftImage1Url = graph + "new.png"});
    // The first answer arrives when the row already wants the second picture, so it must be
    // dropped.
    answer(0, 10);
    EXPECT_EQ(row(0).leftImage->sprite, list->playerPlaceHolder);
    answer(1, 2000);
    // A picture 2000 wide is scaled down to 256 before it is shown.
    EXPECT_EQ(pictureWidth(), 256);
    // These addresses have no id to name a file after, so nothing is stored.
    EXPECT_TRUE(platform::files().list(pictureFolder).empty());
}

TEST_F(ListViewTest, ASocialPictureIsFetchedOnceUnlessItsFileIsDamaged) {
    const ListViewItemDesc item{.leftImage1Url = graph + "42/picture?width=128"};
    fillWith(item);
    answer(0, 10);
    // The second fill takes the picture from its file, and the request count stays at one.
    fillWith(item);
    runFrames(1);
    EXPECT_EQ(pictureWidth(), 10);
    EXPECT_EQ(web.requests.size(), 1u);

    // A file that cannot be decoded leads to a new request, which is why the next answer has index
    // 1.
    platform::files().write("Images/42.jpg", "damaged");
    fillWith(item);
    runFrames(1);
    answer(1, 20);
    EXPECT_EQ(pictureWidth(), 20);
}

TEST_F(ListViewTest, AFailedDownloadLeavesThePlaceholderAndAWarning) {
    std::vector<std::string> warnings;
    const LogListener listener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) warnings.emplace_back(text);
    });
    // One reply fails outright, the other succeeds but holds no image. Neither may leave a file,
    // which would otherwise be found by later fills.
    for (const auto& response :
         {platform::HttpResponse{.error = "Timeout"}, {.status = 200, .body = "<html>"}}) {
        fillWith({.leftImage1Url = graph + "42/picture?"});
        web.answers.back()(response);
        runFrames(1);
        EXPECT_EQ(row(0).leftImage->sprite, list->playerPlaceHolder);
    }
    EXPECT_THAT(warnings, ElementsAre("Image download failed: Timeout", "Invalid image data."));
    EXPECT_TRUE(platform::files().list(pictureFolder).empty());
}

TEST_F(ListViewTest, OnlyTheSocialNetworkIsAskedForAPlayersPicture) {
    // Each address misses one condition: the scheme, the exact host or the standard port. A host
    // that merely begins with the right name does not match.
    for (const char* url :
         {"http://127.0.0.1:8765/track.png?who=42", "https://example.com/42.png",
          "http://graph.facebook.com/42/picture?", "https://graph.facebook.com.example.com/42/picture?",
          "https://graph.facebook.com:8443/42/picture?", "file:///etc/passwd"}) {
        fillWith({.leftImage1Url = url});
        runFrames(1);
        EXPECT_EQ(row(0).leftImage->sprite, list->playerPlaceHolder) << url;
    }
    EXPECT_TRUE(web.requests.empty());

    fillWith({.leftImage1Url = graph + "42/picture?"});
    ASSERT_EQ(web.requests.size(), 1u);
    EXPECT_TRUE(web.requests[0].fromStranger);
    // 1 shifted left by 20 is 1,048,576.
    EXPECT_EQ(web.requests[0].sizeLimit, 1u << 20);
    EXPECT_EQ(web.requests[0].timeLimitSeconds, 8);
}

TEST_F(ListViewTest, OnlyAPlainIdAtTheSocialNetworkNamesAFile) {
    // The id becomes the file name, and what follows the question mark plays no part in it.
    EXPECT_EQ(pictureCacheName(graph + "Ab_9-z/picture?type=large"), "Images/Ab_9-z.jpg");
    // Dots, slashes and an empty id are refused, so an address cannot place its picture in another
    // folder. The right host must also begin the address, not just occur in its query.
    for (const std::string& url :
         {graph + "../gamedata/picture?", graph + "a/b/picture?", graph + "/picture?", graph + "42",
          "https://example.com/?" + graph + "42/picture?", std::string("https://example.com/facebook.png")}) {
        EXPECT_EQ(pictureCacheName(url), std::nullopt) << url;
    }
}

}  // namespace
}  // namespace pellora

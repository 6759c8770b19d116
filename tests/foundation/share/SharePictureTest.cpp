/*
 * Shares the game's picture through a fake share sheet that records what it is sent, then checks
 * the item and the picture file behind it. The picture is created on the first share and used
 * again when its file exists.
 */
#include "engine/gfx/Bitmap.h"
#include "foundation/share/SharePicture.h"
#include "foundation/text/Texts.h"
#include "platform/device/Share.h"
#include "support/PlatformTest.h"

namespace pellora {
namespace {

struct FakeShare : platform::Share {
    std::vector<platform::ShareItem> sent;

    void send(const platform::ShareItem& item) override { sent.push_back(item); }
};

class SharePictureTest : public PlatformTest {
protected:
    FakeShare& sheet = connectPort<platform::Share, FakeShare>();
};

TEST_F(SharePictureTest, SharesThePosterWithTheLink) {
    platform::settings().productUrl = "https://example.org/Pellora/index.html";
    shareGamePicture();

    ASSERT_EQ(sheet.sent.size(), 1u);
    EXPECT_EQ(sheet.sent[0].title, "Pellora");
    EXPECT_EQ(sheet.sent[0].text,
              std::string(Texts::shareTextGame) + "\nhttps://example.org/Pellora/index.html");
    EXPECT_EQ(sheet.sent[0].file, dataDir() / sharePictureFile);
    // A missing file is read as empty text, which does not decode, so the assertion below covers
    // both failures.
    const auto poster = Bitmap::decode(platform::files().read(sharePictureFile).value_or(""));
    ASSERT_TRUE(poster);
    // Two distant pixels differ, so the poster is not one flat colour.
    EXPECT_NE(poster->at(10, 10), poster->at(poster->width() / 2, poster->height() - 10));
}

TEST_F(SharePictureTest, KeepsAPictureThatIsThere) {
    // The content is no picture at all, which proves that an existing file is shared without being
    // drawn anew.
    writeDataFile(sharePictureFile, "earlier");
    shareGamePicture();
    EXPECT_EQ(sheet.sent.size(), 1u);
    EXPECT_EQ(platform::files().read(sharePictureFile), "earlier");
}

}  // namespace
}  // namespace pellora

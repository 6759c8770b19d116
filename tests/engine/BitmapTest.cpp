/*
 * Checks that bitmaps survive encoding, that damaged or oversized image data is refused with an
 * empty result, and that shrinking weighs colours by alpha.
 */
#include "support/DrawingTest.h"

namespace pellora {
namespace {

Bitmap twoTone() {
    Bitmap bitmap({32, 16}, {200, 40, 10, 255});
    bitmap.paste(Bitmap({16, 16}, {10, 60, 220, 128}), {16, 0});
    return bitmap;
}

TEST(Bitmap, SurvivesPngExactlyAndJpegNearly) {
    EXPECT_EQ(Bitmap::decode(twoTone().encodePng()), twoTone());

    const Bitmap jpeg = Bitmap::decode(twoTone().encodeJpeg()).value_or(Bitmap());
    ASSERT_EQ(jpeg.size(), twoTone().size());
    // Both points lie well inside their halves, away from the seam at x = 16 where JPEG smears
    // colours.
    EXPECT_TRUE(looksLike(jpeg.at(4, 8), twoTone().at(4, 8).color()));
    EXPECT_TRUE(looksLike(jpeg.at(28, 8), twoTone().at(28, 8).color()));
}

TEST(Bitmap, RefusesWhatIsNotASoundPictureOfSensibleSize) {
    const std::string png = twoTone().encodePng();
    const std::string jpeg = twoTone().encodeJpeg();
    std::string hugeJpeg = jpeg;
    // FF C0 opens the JPEG frame header. Two marker bytes, two of length and one of precision
    // precede height and width, so offset 5 makes both 0x1F01, or 7937.
    hugeJpeg.replace(hugeJpeg.find("\xFF\xC0") + 5, 4, "\x1F\x01\x1F\x01");

    for (const std::string& bytes :
         {std::string(), std::string("<svg width='9' height='9'/>"), png.substr(0, 20),
          png.substr(0, png.size() / 2), std::string("\xFF\xD8\xFF\xE0"), jpeg.substr(0, jpeg.size() - 9),
          hugeJpeg}) {
        EXPECT_FALSE(Bitmap::decode(bytes)) << bytes.size() << " bytes";
    }
}

TEST(Bitmap, ShrinkingAveragesWithoutTheColourOfClearPixels) {
    Bitmap bitmap({2, 1}, {0, 255, 0, 0});
    bitmap.at(0, 0) = {255, 0, 0, 255};
    // Alpha averages to 127.5 and rounds to 128, while the clear pixel's green carries no weight.
    EXPECT_EQ(bitmap.resized({1, 1}).at(0, 0), (Pixel{255, 0, 0, 128}));
}

}  // namespace
}  // namespace pellora

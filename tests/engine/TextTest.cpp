/*
 * Draws text into a small picture and checks the pixels, along with the line counts, sizes, carets
 * and font files that the text reports. The origin is the middle of the picture with y upwards,
 * and the text's box is centred there. Most checks go through ink(), which takes a new picture and
 * returns the bounds of what it finds. So a test changes the text's fields and simply measures
 * again.
 */
#include <glm/common.hpp>

#include "engine/gfx/Text.h"
#include "engine/gfx/text/GlyphLibrary.h"
#include "support/DrawingTest.h"

namespace pellora {
namespace {

class Texts : public DrawingTest {
protected:
    /// Around all that is drawn now, or around what has that colour.
    Rect ink(std::optional<Color> color = {}) {
        shoot();
        // Starts inside out, so the first pixel found sets both corners. If none is found it stays
        // that way and counts as empty.
        Rect bounds{Vec2(side), Vec2(-side)};
        for (int y = -side / 2; y < side / 2; ++y) {
            for (int x = -side / 2; x < side / 2; ++x) {
                // With a colour only exact matches count, which leaves out the blended pixels at
                // the edges of letters. Without one, anything that is not black counts.
                if (color ? at(x, y) != Pixel::from(*color) : at(x, y) == Pixel::from(black)) continue;
                // A pixel covers the square up to the next whole number, so a single one at (3, 4)
                // gives bounds from (3, 4) to (4, 5).
                bounds = {glm::min(bounds.min, Vec2{x, y}), glm::max(bounds.max, Vec2{x + 1, y + 1})};
            }
        }
        return bounds;
    }

    Text& text = box(300, 200).add<Text>("H0H", 60);
};

TEST_F(Texts, CapitalsDigitsAndIconsSitInTheMiddleInEveryFont) {
    for (const Font font : {Font::DosisExtraBold, Font::DosisBold, Font::DosisMedium, Font::QuicksandBold,
                            Font::DejaVuSans, Font::DejaVuSansMono, Font::Icons}) {
        text.font = font;
        text.setText(font == Font::Icons ? "\uF013" : "H0H");
        const Rect bounds = ink();
        EXPECT_FALSE(bounds.empty());
        EXPECT_LE(length(bounds.centre()), 1.5f) << static_cast<int>(font);
    }
}

TEST_F(Texts, AnchorsPutItAgainstTheEdges) {
    text.alignment = Anchor::TopLeft;
    // The box is 300 x 200, so its corners are at ±150 and ±100. The slack of 16 allows for the
    // space a font leaves around its letters.
    EXPECT_LT(length(Vec2{ink().min.x, ink().max.y} - Vec2{-150, 100}), 16);
    text.alignment = Anchor::BottomRight;
    EXPECT_LT(length(Vec2{ink().max.x, ink().min.y} - Vec2{150, -100}), 16);
}

TEST_F(Texts, ShrinksAndWrapsToFitItsBox) {
    text.node().sized(300, 220);
    text.setText("Watch a video for gems");
    // Without wrapping the line shrinks until it just fills the width of 300.
    EXPECT_NEAR(ink().size().x, 295, 6);
    EXPECT_EQ(text.lineCount(), 1);

    text.wrap = true;
    EXPECT_EQ(text.fittedFontSize(), 60);
    EXPECT_EQ(text.lineCount(), 3);
    // A line is 1.2 times the font size, 72 here. Three lines take 216 of the 220 in the box, so
    // nothing has to shrink.
    EXPECT_FLOAT_EQ(text.preferredSize(300).y, 3 * 72);

    text.setText("Congratulations");
    EXPECT_EQ(text.lineCount(), 1) << "shrinking comes before splitting a word";

    text.setText(std::string(2000, 'x'));
    // No shrinking can fit this word, so the size stops at the smallest scale and the word is
    // split to stay within the box.
    EXPECT_FLOAT_EQ(text.fittedFontSize(), 60 * text.minScale);
    EXPECT_LE(ink().size().x, 302);
}

TEST_F(Texts, CentredLinesAreEvenedOutAndOthersFillTheWidth) {
    text.setText("sand sand sand");
    const float threeWords = text.preferredSize().x;
    text.node().sized(threeWords, 0);
    text.wrap = true;
    text.setText("sand sand sand sand");
    // A word and its space are 5 bytes, so this is the caret after the word's first letter. Carets
    // on one line have the same lower edge.
    const auto lineOf = [this](std::size_t word) { return text.caretRect(5 * word + 1).min.y; };
    EXPECT_EQ(text.lineCount(), 2);
    // Three words would fit on the first line, but centred text breaks 2 and 2, which puts words 2
    // and 3 together. Aligned left it breaks 3 and 1.
    EXPECT_EQ(lineOf(2), lineOf(3));

    text.alignment = Anchor::Left;
    EXPECT_EQ(lineOf(2), lineOf(0));
}

TEST_F(Texts, FitsItsPreferredSizeUnshrunkAndFollowsTheDefaultFont) {
    text.setText("Two\nlines here");
    text.wrap = true;
    const Vec2 preferred = text.preferredSize();
    text.node().sized(preferred.x, preferred.y);
    // A box of exactly the preferred size is the edge case: a rounding error would shrink the text
    // or break the second line again.
    EXPECT_EQ(text.fittedFontSize(), 60);
    EXPECT_EQ(text.lineCount(), 2);

    setDefaultFont(Font::DejaVuSansMono);
    // The longer line has 10 characters, each 0.602 of the font size wide in this font, which
    // makes about 361.
    EXPECT_NEAR(text.preferredSize().x, 10 * 0.602f * 60, 1);
}

TEST_F(Texts, ColourTagsCountOnlyWhereSwitchedOn) {
    text.setText("<color=red>H<color=#00FF00>H</color></color>H<color=?>");
    EXPECT_TRUE(ink(red).empty());
    EXPECT_EQ(text.plainText(), text.text());

    text.colorTags = true;
    // A tag whose colour cannot be read stays in the text as it is.
    EXPECT_EQ(text.plainText(), "HHH<color=?>");
    EXPECT_FALSE(ink(red).empty());
    EXPECT_LT(ink(red).max.x, ink(green).min.x);
    // The inner tag's end goes back to red and the outer one's to white, so the three letters
    // stand in the order red, green, white.
    EXPECT_LT(ink(green).max.x, ink(white).min.x);
}

TEST_F(Texts, OutlineAndShadowKeepTheirOwnColours) {
    text.color = red;
    const Rect letters = ink(red);
    text.outlineWidth = 5;
    text.outlineColor = green;
    text.shadowOffset = {0, -8};
    text.shadowColor = blue;
    EXPECT_EQ(ink(red), letters);
    EXPECT_NEAR(ink(green).max.y, letters.max.y + 5, 1);
    // The shadow belongs to the outlined letters: it reaches 5 lower for the outline and 8 more
    // for its offset.
    EXPECT_NEAR(ink(blue).min.y, letters.min.y - 5 - 8, 1);
}

TEST_F(Texts, OtherFontsFillInAndFlagsAreOnePictureInTheirOwnColours) {
    text.setText("\uFFFD");
    // The placeholder's own bounds, measured first: a letter that merely fell back to it would
    // have the same ones.
    const Rect unknown = ink();
    for (const char* letter : {"Ж", "砂", "한"}) {
        text.setText(letter);
        EXPECT_FALSE(ink().empty()) << letter;
        EXPECT_NE(ink(), unknown) << letter;
    }

    text.color = green;
    text.setText("🇫🇷");
    // The flag is two code points. Under 70 wide means one picture and not two letters side by
    // side, and blue on the left and red on the right show that the green text colour is not
    // applied.
    EXPECT_LT(ink().size().x, 70);
    EXPECT_GT(at(-20, 0).b, 100);
    EXPECT_GT(at(20, 0).r, 200);
}

TEST_F(Texts, NamesInOtherScriptsComeFromTheFaceClosestToOurs) {
    const auto faceFile = [](Font font, const char* letter) {
        return std::string(glyphLibrary().glyph(font, letter).fontFile);
    };
    struct Case {
        Font font;
        const char* letter;
        const char* file;
    };
    for (const auto& [font, letter, file] : {
             Case{Font::DosisExtraBold, "K", "Dosis-ExtraBold.otf"},
             Case{Font::DosisExtraBold, "Ж", "Cantarell-ExtraBold.otf"},
             Case{Font::DosisExtraBold, "Ω", "Cantarell-ExtraBold.otf"},
             Case{Font::DosisBold, "Ж", "Cantarell-Bold.otf"},
             Case{Font::QuicksandBold, "λ", "Cantarell-Bold.otf"},
             Case{Font::DosisMedium, "Ж", "Cantarell-Regular.otf"},
             Case{Font::DosisExtraBold, "Ժ", "DejaVuSans-Bold.ttf"},
             Case{Font::DosisExtraBold, "ש", "DejaVuSans-Bold.ttf"},
             Case{Font::DosisExtraBold, "한", "NotoSansCJK-Bold.ttc"},
             Case{Font::DosisBold, "王", "NotoSansCJK-Bold.ttc"},
             Case{Font::QuicksandBold, "さ", "NotoSansCJK-Bold.ttc"},
             Case{Font::DosisMedium, "王", "wqy-microhei.ttc"},
             Case{Font::DejaVuSans, "Ж", "DejaVuSans.ttf"},
             Case{Font::DejaVuSansMono, "Ж", "DejaVuSansMono.ttf"},
         }) {
        EXPECT_EQ(faceFile(font, letter), file) << letter;
    }
    // Thai is shown as the placeholder.
    EXPECT_EQ(glyphLibrary().glyph(Font::DosisExtraBold, "ส").character, "\uFFFD");
}

TEST_F(Texts, TheZeroIsAPlainOvalAtEverySize) {
    text.setText("0");
    for (const Font font : {Font::DosisExtraBold, Font::DosisBold, Font::DosisMedium}) {
        text.font = font;
        for (const float size : {24.0f, 40.0f, 150.0f}) {
            text.fontSize = size;
            const Rect zero = ink();
            // Makes sure that a zero was drawn, since an empty picture would also be black in the
            // middle. A slash or dot in the zero would colour that pixel.
            ASSERT_GT(zero.size().y, size / 2);
            const Vec2i middle = glm::floor(zero.centre());
            EXPECT_EQ(at(middle.x, middle.y), Pixel::from(black)) << static_cast<int>(font) << " " << size;
        }
    }
}

TEST_F(Texts, CaretsStandBetweenWholeCharacters) {
    text.setText("aé🇫🇷\n\nb");
    // Offsets are bytes: "a" takes 1, "é" 2, the flag 8 and each line break 1. Offsets inside a
    // character, such as 2 or 4, are no places for a caret.
    for (const std::size_t offset : {0, 1, 3, 11, 12, 13, 14}) {
        // The point is moved by 3 both ways, so a near miss must still find the same caret.
        EXPECT_EQ(text.caretAt(text.caretRect(offset).centre() + Vec2{3, 3}), offset);
    }
    EXPECT_EQ(text.caretAt({-999, 999}), 0u);
    EXPECT_EQ(text.caretAt({999, -999}), 14u);

    text.setText("");
    EXPECT_LT(length(text.caretRect(0).centre()), 0.01f);
}

TEST_F(Texts, ALongLogWithBrokenBytesShowsWhereItIsScrolledTo) {
    std::string log;
    // Each line carries a tab, bytes that are not valid UTF-8, a control character, a joiner and a
    // two-byte line end. None of these may add or lose a line.
    for (int line = 0; line < 5000; ++line) log += fmt::format("line {}\t\xFF\xC3\x01\u200D\r\n", line);
    text.setText(log + "<color=red>" + std::string(20000, 'W'));
    text.colorTags = true;
    text.shrinkToFit = false;
    text.alignment = Anchor::BottomLeft;
    // 5000 lines that each end in a break, plus the one long run of W after them.
    EXPECT_EQ(text.lineCount(), 5001);
    EXPECT_EQ(ink(red).max.x, side / 2);
    // With shrinking off the text overflows its box: the last line runs out to the right edge of
    // the picture, and older lines show above the box's top at 100.
    EXPECT_GT(ink(white).max.y, 150);
}

}  // namespace
}  // namespace pellora

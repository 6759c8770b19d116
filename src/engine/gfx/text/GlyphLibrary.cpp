/*
 * Finds a face for each character, measures it once and keeps the pixels it is drawn from. `glyph`
 * stores what `describe` works out by trying the fonts in order, and numbers the result;
 * `kerning`, `mask` and `emojiPicture` use that number as their key. Glyphs point to faces that
 * the library owns. Masks and emoji pictures share one budget of bytes and are dropped together
 * when it is exceeded.
 */
#include "engine/gfx/text/GlyphLibrary.h"

#include <algorithm>
#include <bit>
#include <queue>

#include <unicode/uchar.h>

#include "engine/core/AppLocal.h"
#include "engine/core/Strings.h"
#include "engine/gfx/render/Sdl.h"
#include "engine/gfx/text/Typeface.h"

namespace pellora {

namespace {
constexpr const char* emojiFile = "NotoColorEmoji.ttf";
constexpr const char* eastAsianFile = "wqy-microhei.ttc";
constexpr const char* boldEastAsianFile = "NotoSansCJK-Bold.ttc";
constexpr const char* replacementCharacter = "\uFFFD";
// The variation selector that asks for the colour form of the character before it.
constexpr char32_t asEmojiSelector = 0xFE0F;
/// A pile of accents from a hostile name is cut to this many code points; the longest emoji has ten.
constexpr std::size_t maxCodePoints = 12;

constexpr float emojiSize = 1.1f;
constexpr float emojiAdvance = 1.2f;
constexpr int spacesPerTab = 4;

constexpr float maskOversampling = 2;
constexpr unsigned minMaskSize = 64;
constexpr unsigned maxMaskSize = 512;
constexpr std::size_t maxPictureBytes = 6 << 20;

const char* fileOf(Font font) {
    switch (font) {
        case Font::Default:
        case Font::DosisExtraBold: return "Dosis-ExtraBold.otf";
        case Font::DosisBold: return "Dosis-Bold.otf";
        case Font::DosisMedium: return "Dosis-Medium.otf";
        case Font::QuicksandBold: return "Quicksand-Bold.ttf";
        case Font::DejaVuSans: return "DejaVuSans.ttf";
        case Font::DejaVuSansMono: return "DejaVuSansMono.ttf";
        case Font::Icons: break;
    }
    return "FontAwesome.otf";
}

/// Cyrillic, Greek and the Latin letters that our own faces lack come from Cantarell, whose weights and soft
/// curves stand closest to theirs. None for the plain faces, which cover those scripts themselves.
const char* companionFileOf(Font font) {
    switch (font) {
        case Font::Default:
        case Font::DosisExtraBold: return "Cantarell-ExtraBold.otf";
        case Font::DosisBold:
        case Font::QuicksandBold: return "Cantarell-Bold.otf";
        case Font::DosisMedium: return "Cantarell-Regular.otf";
        case Font::DejaVuSans:
        case Font::DejaVuSansMono:
        case Font::Icons: break;
    }
    return nullptr;
}

/// Dosis draws a dot in its zero, which reads as a different digit at large sizes beside the plain zeros of
/// the other faces. Its zero is shown as the plain oval.
bool hasDottedZero(Font font, const char* file) {
    // The file is compared too, since a fallback face may have supplied the zero, and that one
    // must stay as it is.
    return std::string_view(file) == fileOf(font) &&
           (font == Font::DosisExtraBold || font == Font::DosisBold || font == Font::DosisMedium);
}

/// Keeps only the largest patch of ink, 8-connected, and clears the rest.
void keepLargestPatch(GlyphMask& mask) {
    const int width = mask.size.x;
    const int height = mask.size.y;
    std::vector<int> patchOf(mask.coverage.size(), -1);
    std::vector<int> patchSizes;
    std::queue<int> open;
    for (int start = 0; start < width * height; ++start) {
        // Even the faintest coverage counts as ink, so the dot is a patch of its own only if blank
        // pixels surround it.
        if (mask.coverage[start] == 0 || patchOf[start] >= 0) continue;
        const int patch = static_cast<int>(patchSizes.size());
        patchSizes.push_back(0);
        patchOf[start] = patch;
        open.push(start);
        while (!open.empty()) {
            const int at = open.front();
            open.pop();
            ++patchSizes[patch];
            const int x = at % width;
            const int y = at / width;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (x + dx < 0 || x + dx >= width || y + dy < 0 || y + dy >= height) continue;
                    const int next = at + dy * width + dx;
                    if (mask.coverage[next] == 0 || patchOf[next] >= 0) continue;
                    // Marked on entering the queue, not on leaving it, so that a pixel with
                    // several inked neighbours is queued and counted once.
                    patchOf[next] = patch;
                    open.push(next);
                }
            }
        }
    }
    if (patchSizes.size() < 2) return;
    const auto largest =
        static_cast<int>(std::max_element(patchSizes.begin(), patchSizes.end()) - patchSizes.begin());
    for (std::size_t i = 0; i < patchOf.size(); ++i) {
        if (patchOf[i] != largest) mask.coverage[i] = 0;
    }
}

bool isBold(Font font) {
    return font == Font::Default || font == Font::DosisExtraBold || font == Font::DosisBold ||
           font == Font::QuicksandBold;
}

const char* fallbackFileOf(Font font) {
    return isBold(font) ? "DejaVuSans-Bold.ttf" : fileOf(Font::DejaVuSans);
}

/// Chinese, Japanese and Korean names beside our bold Latin need a bold face of their own, or they look
/// faint.
const char* eastAsianFileOf(Font font) {
    return isBold(font) ? boldEastAsianFile : eastAsianFile;
}

bool hasProperty(char32_t codePoint, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(codePoint), property);
}

// Needs at least one code point. A plain heart, U+2764, is text by default and tries the text
// faces first; with the selector behind it, it asks for the emoji.
bool asksForEmoji(const std::u32string& codePoints) {
    return hasProperty(codePoints.front(), UCHAR_EMOJI_PRESENTATION) ||
           codePoints.find(asEmojiSelector) != std::u32string::npos;
}

// The order matters: 1 and 2 give 0x100000002, 2 and 1 give 0x200000001. The second half may also
// be a mask's size.
std::uint64_t pairKey(std::uint32_t first, std::uint32_t second) {
    return std::uint64_t{first} << 32 | second;
}
}  // namespace

GlyphLibrary::GlyphLibrary() {
    if (TTF_Init() != 0) throwSdlError("Cannot set up fonts");
}

GlyphLibrary::~GlyphLibrary() {
    // Members are destroyed only after this body, so the faces are dropped by hand, while the font
    // library is still set up.
    faces_.clear();
    TTF_Quit();
}

Typeface& GlyphLibrary::face(const std::string& fileName) {
    auto& face = faces_[fileName];
    // Loaded on first use. If loading throws, the entry stays null and the next call tries again.
    if (!face) face = std::make_unique<Typeface>(fileName);
    return *face;
}

const Glyph& GlyphLibrary::glyph(Font font, std::string_view character) {
    auto& glyphs = glyphs_[font];
    const std::string key(character);
    auto known = glyphs.find(key);
    if (known == glyphs.end()) {
        // `describe` may call `glyph` for the same font, for a space, an `H` or the replacement
        // character, and so add to this map. The new entry is therefore made only after it
        // returns.
        known = glyphs.emplace(key, describe(font, key)).first;
        known->second.id = ++glyphCount_;
    }
    return known->second;
}

Glyph GlyphLibrary::describe(Font font, std::string character) {
    const std::u32string codePoints = decodeUtf8(character).substr(0, maxCodePoints);
    const char32_t base = codePoints.front();
    character = encodeUtf8(codePoints);
    if (base == '\t') return {.character = character, .advance = spacesPerTab * glyph(font, " ").advance};
    // ICU counts format characters and line separators as controls too, so a lone zero-width
    // joiner is not looked up in any font.
    if (u_iscntrl(static_cast<UChar32>(base))) return {.character = character};

    const auto asEmoji = [&] {
        // A box of 1.1 in an advance of 1.2 leaves 0.05 free on either side. It is centred on half
        // the height of the capitals.
        const Rect box = Rect::centred({emojiAdvance / 2, capHeight(font) / 2}, Vec2(emojiSize));
        return Glyph{.character = character,
                     .face = &face(emojiFile),
                     .fontFile = emojiFile,
                     .advance = emojiAdvance,
                     .ink = box,
                     .emoji = true};
    };
    if (asksForEmoji(codePoints) && face(emojiFile).has(base)) return asEmoji();

    // The icons come early, because DejaVu has letters of its own at some of their code points.
    const bool icon = u_charType(static_cast<UChar32>(base)) == U_PRIVATE_USE_CHAR;
    // From the closest match to the most general: the font's own face, its companion, then DejaVu
    // and the East Asian faces. Only the first code point decides; accents after it are not
    // checked.
    for (const char* file : {fileOf(icon ? Font::Icons : font), companionFileOf(font), fallbackFileOf(font),
                             fileOf(Font::DejaVuSans), eastAsianFileOf(font), eastAsianFile}) {
        if (file == nullptr) continue;
        Typeface& candidate = face(file);
        if (!candidate.has(base)) continue;
        const Rect ink = candidate.inkBounds(base);
        // Centres an icon on the capitals: with capitals 0.7 high and an ink centre at 0.25, it
        // rises by 0.1. Letters stay on their baseline.
        const Vec2 lift{0, icon ? capHeight(font) / 2 - ink.centre().y : 0};
        // Accents that are separate code points reach beyond the base letter.
        const Vec2 accentRoom(codePoints.size() > 1 ? 0.25f : 0);
        return {.character = character,
                .face = &candidate,
                .fontFile = file,
                .advance = candidate.advance(base),
                .ink = {ink.min + lift - accentRoom, ink.max + lift + accentRoom},
                .lift = lift.y,
                .plainZero = base == '0' && hasDottedZero(font, file)};
    }
    // The replacement character goes through the same search, so one of the faces must have it for
    // this to end.
    return face(emojiFile).has(base) ? asEmoji() : glyph(font, replacementCharacter);
}

float GlyphLibrary::kerning(const Glyph& left, const Glyph& right) {
    // Kerning belongs to a single face, so letters from two faces get none, nor does anything
    // beside a space.
    if (left.face != right.face || left.emoji || left.ink.empty() || right.ink.empty()) return 0;
    const auto [known, isNew] = kernings_.try_emplace(pairKey(left.id, right.id));
    if (isNew) known->second = left.face->kerning(left.character, right.character);
    return known->second;
}

float GlyphLibrary::capHeight(Font font) {
    return glyph(font, "H").ink.max.y;
}

const GlyphMask& GlyphLibrary::mask(const Glyph& glyph, float emPixels) {
    // Rounding up to a power of two lets nearby text sizes share a mask: 20 pixels give 40 and
    // then 64, 50 give 100 and then 128. From 300 come 600 and 1024, which is capped at 512.
    const unsigned size = std::clamp(std::bit_ceil(static_cast<unsigned>(emPixels * maskOversampling)),
                                     minMaskSize, maxMaskSize);
    const std::uint64_t key = pairKey(glyph.id, size);
    if (const auto known = masks_.find(key); known != masks_.end()) return known->second;

    const Typeface::Rendering rendering = glyph.face->render(glyph.character, static_cast<int>(size));
    GlyphMask mask{static_cast<int>(size), rendering.bitmap.size(), rendering.corner};
    mask.coverage.reserve(rendering.bitmap.pixels().size());
    for (const Pixel pixel : rendering.bitmap.pixels()) mask.coverage.push_back(pixel.a);
    if (glyph.plainZero) keepLargestPatch(mask);
    // Room is made before the mask is stored, or the clearing could take the new mask with it. It
    // also ends references returned earlier by `mask` and `emojiPicture`.
    makeRoomFor(mask.coverage.size());
    return masks_[key] = std::move(mask);
}

const Bitmap& GlyphLibrary::emojiPicture(const Glyph& glyph) {
    if (const auto known = emojiPictures_.find(glyph.id); known != emojiPictures_.end()) return known->second;
    Bitmap picture = glyph.face->render(glyph.character, 0).bitmap;
    makeRoomFor(picture.pixels().size_bytes());
    return emojiPictures_[glyph.id] = std::move(picture);
}

void GlyphLibrary::makeRoomFor(std::size_t bytes) {
    pictureBytes_ += bytes;
    if (pictureBytes_ <= maxPictureBytes) return;
    masks_.clear();
    emojiPictures_.clear();
    // Counting restarts with the newcomer: 5 MiB held and 2 MiB new exceed the 6, so all is
    // dropped and 2 remain. A picture larger than the whole budget is still kept, until the next
    // one arrives.
    pictureBytes_ = bytes;
}

GlyphLibrary& glyphLibrary() {
    return appLocal<GlyphLibrary>();
}

}  // namespace pellora

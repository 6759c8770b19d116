#include "engine/gfx/text/GlyphLibrary.h"

#include <bit>

#include <unicode/uchar.h>

#include "engine/core/AppLocal.h"
#include "engine/core/Strings.h"
#include "engine/gfx/render/Sdl.h"
#include "engine/gfx/text/Typeface.h"

namespace pellora {

namespace {
constexpr const char* emojiFile = "NotoColorEmoji.ttf";
constexpr const char* eastAsianFile = "wqy-microhei.ttc";
constexpr const char* replacementCharacter = "\uFFFD";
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

const char* fallbackFileOf(Font font) {
    const bool bold = font == Font::DosisExtraBold || font == Font::DosisBold || font == Font::QuicksandBold;
    return bold ? "DejaVuSans-Bold.ttf" : fileOf(Font::DejaVuSans);
}

bool hasProperty(char32_t codePoint, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(codePoint), property);
}

bool asksForEmoji(const std::u32string& codePoints) {
    return hasProperty(codePoints.front(), UCHAR_EMOJI_PRESENTATION) ||
           codePoints.find(asEmojiSelector) != std::u32string::npos;
}

std::uint64_t pairKey(std::uint32_t first, std::uint32_t second) {
    return std::uint64_t{first} << 32 | second;
}
}  // namespace

GlyphLibrary::GlyphLibrary() {
    if (TTF_Init() != 0) throwSdlError("Cannot set up fonts");
}

GlyphLibrary::~GlyphLibrary() {
    faces_.clear();
    TTF_Quit();
}

Typeface& GlyphLibrary::face(const std::string& fileName) {
    auto& face = faces_[fileName];
    if (!face) face = std::make_unique<Typeface>(fileName);
    return *face;
}

const Glyph& GlyphLibrary::glyph(Font font, std::string_view character) {
    auto& glyphs = glyphs_[font];
    const std::string key(character);
    auto known = glyphs.find(key);
    if (known == glyphs.end()) {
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
    if (u_iscntrl(static_cast<UChar32>(base))) return {.character = character};

    const auto asEmoji = [&] {
        const Rect box = Rect::centred({emojiAdvance / 2, capHeight(font) / 2}, Vec2(emojiSize));
        return Glyph{.character = character,
                     .face = &face(emojiFile),
                     .advance = emojiAdvance,
                     .ink = box,
                     .emoji = true};
    };
    if (asksForEmoji(codePoints) && face(emojiFile).has(base)) return asEmoji();

    // The icons come early, because DejaVu has letters of its own at some of their code points.
    const bool icon = u_charType(static_cast<UChar32>(base)) == U_PRIVATE_USE_CHAR;
    for (const char* file :
         {fileOf(icon ? Font::Icons : font), fallbackFileOf(font), fileOf(Font::DejaVuSans), eastAsianFile}) {
        Typeface& candidate = face(file);
        if (!candidate.has(base)) continue;
        const Rect ink = candidate.inkBounds(base);
        const Vec2 lift{0, icon ? capHeight(font) / 2 - ink.centre().y : 0};
        // Accents that are separate code points reach beyond the base letter.
        const Vec2 accentRoom(codePoints.size() > 1 ? 0.25f : 0);
        return {.character = character,
                .face = &candidate,
                .advance = candidate.advance(base),
                .ink = {ink.min + lift - accentRoom, ink.max + lift + accentRoom},
                .lift = lift.y};
    }
    return face(emojiFile).has(base) ? asEmoji() : glyph(font, replacementCharacter);
}

float GlyphLibrary::kerning(const Glyph& left, const Glyph& right) {
    if (left.face != right.face || left.emoji || left.ink.empty() || right.ink.empty()) return 0;
    const auto [known, isNew] = kernings_.try_emplace(pairKey(left.id, right.id));
    if (isNew) known->second = left.face->kerning(left.character, right.character);
    return known->second;
}

float GlyphLibrary::capHeight(Font font) {
    return glyph(font, "H").ink.max.y;
}

const GlyphMask& GlyphLibrary::mask(const Glyph& glyph, float emPixels) {
    const unsigned size = std::clamp(std::bit_ceil(static_cast<unsigned>(emPixels * maskOversampling)),
                                     minMaskSize, maxMaskSize);
    const std::uint64_t key = pairKey(glyph.id, size);
    if (const auto known = masks_.find(key); known != masks_.end()) return known->second;

    const Typeface::Rendering rendering = glyph.face->render(glyph.character, static_cast<int>(size));
    GlyphMask mask{static_cast<int>(size), rendering.bitmap.size(), rendering.corner};
    mask.coverage.reserve(rendering.bitmap.pixels().size());
    for (const Pixel pixel : rendering.bitmap.pixels()) mask.coverage.push_back(pixel.a);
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
    pictureBytes_ = bytes;
}

GlyphLibrary& glyphLibrary() {
    return appLocal<GlyphLibrary>();
}

}  // namespace pellora

/*
 * Looks up a font file by name in the system's font folders and has SDL_ttf measure and draw its
 * characters. SDL_ttf must be initialised before any method is called, as each of them opens the
 * font through `atSize`, which keeps one open font per pixel size. Measures are taken at one large
 * size and divided back into ems, while `render` uses the very size it is given.
 */
#include "engine/gfx/text/Typeface.h"

#include <filesystem>
#include <stdexcept>

#include <glm/common.hpp>

#include "engine/core/Strings.h"
#include "engine/gfx/render/Sdl.h"

namespace pellora {

namespace {
/// SDL_ttf measures in whole pixels, so it is asked at a size where those are fine enough.
constexpr int measuringSize = 1000;

// The first file of that name wins, and `/usr/share/fonts` is searched first.
std::string findFontFile(const std::string& fileName) {
    namespace fs = std::filesystem;
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        // With an error code to fill, a folder that does not exist counts as empty instead of
        // throwing, and the search goes on to the next.
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(
                 folder, fs::directory_options::skip_permission_denied, missing)) {
            if (entry.path().filename() == fileName) return entry.path();
        }
    }
    throw std::runtime_error("The font " + fileName + " is not installed");
}

struct Metrics {
    Vec2i min{0, 0};
    Vec2i max{0, 0};
    int advance = 0;

    Metrics(TTF_Font* font, char32_t codePoint) {
        TTF_GlyphMetrics32(font, codePoint, &min.x, &max.x, &min.y, &max.y, &advance);
    }
};

// `min` starts at the far corner and `max` at zero, so the first inked pixel replaces both, and a
// `max.x` still at 0 means no ink. Ink in columns 3 to 7 and rows 2 to 9 with the pen at (1, 8)
// gives a picture of 5 by 8 with its corner at (2, -6).
Typeface::Rendering cutToInk(const Bitmap& bitmap, Vec2i pen) {
    Vec2i min = bitmap.size();
    Vec2i max{0, 0};
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (bitmap.at(x, y).a == 0) continue;
            min = glm::min(min, Vec2i{x, y});
            max = glm::max(max, Vec2i{x + 1, y + 1});
        }
    }
    if (max.x == 0) return {};
    return {bitmap.cropped(min, max - min), min - pen};
}
}  // namespace

Typeface::Typeface(const std::string& fileName) : path_(findFontFile(fileName)) {}

// The pointer stays valid as long as this object. After a failed opening the entry stays null, so
// the next call tries again.
TTF_Font* Typeface::atSize(int emPixels) {
    auto& font = sizes_[emPixels];
    if (!font) {
        font.reset(TTF_OpenFont(path_.c_str(), emPixels));
        if (!font) throwSdlError("Cannot open " + path_);
        // Hinting would bend the shapes differently at each size, and they would no longer match
        // the measures taken at the large one.
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    }
    return font.get();
}

bool Typeface::has(char32_t codePoint) {
    return TTF_GlyphIsProvided32(atSize(measuringSize), codePoint) != 0;
}

float Typeface::advance(char32_t codePoint) {
    // The leading 1.0f makes the division a float one; 512 / 1000 in whole numbers would be 0.
    return 1.0f * Metrics(atSize(measuringSize), codePoint).advance / measuringSize;
}

Rect Typeface::inkBounds(char32_t codePoint) {
    const Metrics metrics(atSize(measuringSize), codePoint);
    return {Vec2(metrics.min) / Vec2(measuringSize), Vec2(metrics.max) / Vec2(measuringSize)};
}

float Typeface::kerning(const std::string& left, const std::string& right) {
    // Only shaped text knows the kerning of OpenType fonts. The spaces keep overhangs out of the widths.
    const auto width = [this](const std::string& text) {
        int pixels = 0;
        TTF_SizeUTF8(atSize(measuringSize), (" " + text + " ").c_str(), &pixels, nullptr);
        return pixels;
    };
    // `width("")` gives back the pair of spaces that is subtracted once too often. Widths of 1700
    // for the pair, 500 for the spaces and 1150 for each single character give -100, a kerning of
    // -0.1.
    return 1.0f * (width(left + right) + width("") - width(left) - width(right)) / measuringSize;
}

Typeface::Rendering Typeface::render(const std::string& character, int emPixels) {
    TTF_Font* font = atSize(emPixels);
    const SdlPtr<SDL_Surface> surface(TTF_RenderUTF8_Blended(font, character.c_str(), {255, 255, 255, 255}));
    if (!surface) return {};

    // SDL_ttf moves the pen when the ink reaches left of it or above the ascent.
    const Metrics metrics(font, decodeUtf8(character).front());
    // An ink that starts 3 pixels left of the pen puts the pen at column 3 of the surface. For a
    // character of several code points, the first one's metrics decide.
    return cutToInk(toBitmap(*surface),
                    {std::max(-metrics.min.x, 0), std::max(TTF_FontAscent(font), metrics.max.y)});
}

}  // namespace pellora

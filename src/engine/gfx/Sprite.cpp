/*
 * Makes pictures from SVG text or bitmaps and rasterises them at the size asked for. A sprite is a
 * shared pointer to an unchanging `Source` plus its own borders, so `sliced` copies no picture.
 * `art` keeps its sprites in an app-wide map, while `fromSvg` and `fromBitmap` make a new source
 * at each call. `rasterise` stretches a plain picture whole and puts a sliced one together from
 * nine pieces.
 */
#include "engine/gfx/Sprite.h"

#include <array>
#include <atomic>
#include <map>
#include <sstream>
#include <stdexcept>

#include <SDL_image.h>
#include <glm/common.hpp>

#include "engine/core/AppLocal.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/gfx/render/Sdl.h"

namespace pellora {

namespace {
struct LoadedArt {
    std::map<std::string, Sprite, std::less<>> byName;
};

std::uint64_t nextSourceId() {
    static std::atomic<std::uint64_t> last = 0;
    // Starts at 1, which leaves 0 for the empty sprite.
    return ++last;
}

/// The number at `index` among those that an attribute of the element lists; zero if there is none.
float attributeNumber(std::string_view element, std::string_view name, int index = 0) {
    // The leading space keeps `stroke-width=` from passing for `width=`. It relies on the caller
    // having turned line breaks and tabs into spaces.
    const std::size_t at = element.find(fmt::format(" {}=", name));
    if (at == std::string_view::npos) return 0;
    std::istringstream value{std::string(element.substr(at + name.size() + 2))};
    value.ignore();  // The opening quote.
    float number = 0;
    for (int i = 0; i <= index; ++i) value >> number;
    return value ? number : 0;
}

/// Read from the text, because SDL_image tells the size only by rasterising the whole picture.
Vec2 svgSize(std::string_view svg) {
    // Without an <svg tag nothing is left, both sizes come out as zero and the check below throws.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    // Ends at the first '>', so that the width of some inner element is not taken for the
    // picture's.
    std::string root(svg.substr(0, svg.find('>')));
    std::replace_if(
        root.begin(), root.end(), [](char c) { return c == '\n' || c == '\t' || c == ','; }, ' ');

    Vec2 size{attributeNumber(root, "width"), attributeNumber(root, "height")};
    // Falls back as a pair. In a viewBox of "0 0 64 32" the numbers at index 2 and 3 are the width
    // and height.
    if (size.x <= 0 || size.y <= 0)
        size = {attributeNumber(root, "viewBox", 2), attributeNumber(root, "viewBox", 3)};
    if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("An SVG picture has no size");
    return size;
}

Bitmap rasteriseSvg(std::string_view svg, Vec2 size, Vec2i pixels) {
    // SDL_image keeps the aspect, so it draws at the larger of the two scales and the other is squeezed.
    const Vec2 scales = Vec2(pixels) / size;
    // A 100 x 50 picture for 200 x 200 pixels has scales 2 and 4, is drawn at 400 x 200 and then
    // squeezed to half its width. The cap on the longer side leaves a pixel spare for rounding.
    const float scale =
        std::min(std::max(scales.x, scales.y), (Bitmap::maxSide - 1) / std::max(size.x, size.y));
    const Vec2i drawn = glm::max(Vec2i(glm::round(size * scale)), 1);
    // A side of zero lets SDL_image derive it from the aspect.
    const Vec2i wanted = scales.x >= scales.y ? Vec2i{drawn.x, 0} : Vec2i{0, drawn.y};
    Bitmap bitmap = toBitmap(*ownOrThrow(IMG_LoadSizedSVG_RW(streamOver(svg).get(), wanted.x, wanted.y),
                                         "Cannot draw an SVG picture"));
    if (bitmap.size() == pixels) return bitmap;

    // One pixel too many comes from rounding; cutting it off keeps the picture sharp.
    const Vec2i excess = bitmap.size() - pixels;
    // True only if each side is exact or one pixel over, such as 201 x 100 for 200 x 100.
    if (excess == glm::clamp(excess, 0, 1)) return bitmap.cropped({0, 0}, pixels);
    // Drops the rounding pixel before the squeeze; the minimum keeps the crop within what was
    // really drawn.
    return bitmap.cropped({0, 0}, glm::min(drawn, bitmap.size())).resized(pixels);
}

/// Where three slices begin and end along a side.
std::array<int, 4> sliceEdges(float firstBorder, float lastBorder, int side) {
    const int first = std::clamp(roundToInt(firstBorder), 0, side);
    // Borders of 10 and 10 give 0, 10, 40, 50 on a side of 50. On a side of 15 they give 0, 10,
    // 10, 15: the middle vanishes and the last border gives way, so the edges never run backwards.
    return {0, first, std::clamp(side - roundToInt(lastBorder), first, side), side};
}
}  // namespace

// The unchanging part of a sprite, shared by its copies. An empty `svg` means that `bitmap` holds
// the picture.
struct Sprite::Source {
    Vec2 size;
    /// One of these two is set.
    std::string svg;
    Bitmap bitmap;
    std::string name;
    std::uint64_t id = nextSourceId();

    Bitmap rasterise(Vec2i pixels) const {
        return svg.empty() ? bitmap.resized(pixels) : rasteriseSvg(svg, size, pixels);
    }
};

Sprite Sprite::art(std::string_view name) {
    auto& loaded = appLocal<LoadedArt>().byName;
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;

    // The entry exists before the file is read, so a failure leaves an empty sprite in the map and
    // later calls do not try the file again.
    Sprite& sprite = loaded[std::string(name)];
    guarded([&] {
        const std::string svg = readAsset(fmt::format("art/{}.svg", name));
        sprite.source_ =
            std::make_shared<Source>(Source{.size = svgSize(svg), .svg = svg, .name = std::string(name)});
    });
    return sprite;
}

Sprite Sprite::fromSvg(std::string svg) {
    Sprite sprite;
    // Measured before the text is moved away; it throws here if there is no size.
    const Vec2 size = svgSize(svg);
    sprite.source_ = std::make_shared<Source>(Source{.size = size, .svg = std::move(svg)});
    return sprite;
}

Sprite Sprite::fromBitmap(Bitmap bitmap) {
    Sprite sprite;
    if (bitmap.empty()) return sprite;
    const Vec2 size = bitmap.size();
    sprite.source_ = std::make_shared<Source>(Source{.size = size, .bitmap = std::move(bitmap)});
    return sprite;
}

Sprite Sprite::sliced(Insets borders) const {
    Sprite sprite = *this;
    sprite.borders_ = borders;
    return sprite;
}

bool Sprite::isSliced() const {
    return borders_ != Insets{};
}

Vec2 Sprite::size() const {
    return source_ ? source_->size : Vec2{0, 0};
}

std::string_view Sprite::name() const {
    return source_ ? source_->name : std::string_view();
}

std::uint64_t Sprite::id() const {
    return source_ ? source_->id : 0;
}

Bitmap Sprite::rasterise(Vec2i pixels, float borderScale) const {
    if (empty() || pixels.x <= 0 || pixels.y <= 0) return Bitmap(pixels);
    if (!isSliced()) return source_->rasterise(pixels);

    const Vec2 bothBorders{borders_.left + borders_.right, borders_.top + borders_.bottom};
    // At least 1, so that an axis without borders does not divide by zero.
    const Vec2 room = Vec2(pixels) / glm::max(bothBorders, 1.0f);
    // Borders of 20 on all sides, for 100 x 30 pixels, leave room for scales 2.5 and 0.75. At 0.75
    // the top and bottom take 15 pixels each and just meet.
    const float scale = std::min({borderScale, room.x, room.y});
    // The picture is drawn at the scale of the borders, so that the corners can be copied pixel
    // for pixel and stay sharp.
    const Bitmap whole =
        source_->rasterise(glm::clamp(glm::round(size() * scale), 1.0f, 1.0f * Bitmap::maxSide));
    const auto columnsOf = [&](int width) {
        return sliceEdges(borders_.left * scale, borders_.right * scale, width);
    };
    const auto rowsOf = [&](int height) {
        return sliceEdges(borders_.top * scale, borders_.bottom * scale, height);
    };
    // The same borders are measured off on the picture and on the result. Corners therefore match
    // in size, and the stretching falls to the slices between them.
    const auto fromX = columnsOf(whole.width());
    const auto fromY = rowsOf(whole.height());
    const auto toX = columnsOf(pixels.x);
    const auto toY = rowsOf(pixels.y);

    Bitmap result(pixels);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vec2i from{fromX[column], fromY[row]};
            const Vec2i to{toX[column], toY[row]};
            const Bitmap slice = whole.cropped(from, Vec2i{fromX[column + 1], fromY[row + 1]} - from);
            result.paste(slice.resized(Vec2i{toX[column + 1], toY[row + 1]} - to), to);
        }
    }
    return result;
}

}  // namespace pellora

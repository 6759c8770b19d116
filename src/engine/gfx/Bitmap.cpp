/*
 * Builds, resamples, crops and pastes grids of pixels. `resized` makes one result row at a time:
 * it blends source rows into a row of floats, then blends that row across, with the alpha
 * multiplied in until the last step. `cropped` is a paste at the negated corner, so the clipping
 * in `paste` serves both.
 */
#include "engine/gfx/Bitmap.h"

#include <stdexcept>

#include "engine/gfx/render/Resample.h"

namespace pellora {

namespace {
/// Blending with the alpha multiplied in keeps the colour of clear pixels from showing.
Color premultiplied(Pixel pixel) {
    const Color color = pixel.color();
    return color.shaded(color.a);
}

Pixel straightened(Color color) {
    // Without alpha there is nothing to divide by, so the pixel becomes fully clear.
    return color.a > 0 ? Pixel::from(color.shaded(1 / color.a)) : Pixel{};
}
}  // namespace

Bitmap::Bitmap(Vec2i size, Pixel fill) : size_(size) {
    if (std::min(size.x, size.y) < 0 || std::max(size.x, size.y) > maxSide) {
        throw std::invalid_argument("Impossible size for a bitmap");
    }
    pixels_.assign(static_cast<std::size_t>(size.x) * size.y, fill);
}

Bitmap Bitmap::resized(Vec2i newSize) const {
    if (newSize == size_) return *this;
    Bitmap result(newSize);
    if (empty() || result.empty()) return result;

    // Source pixels per result pixel: going from 100 wide to 50 gives 2, so result column 0 is
    // centred at 0.5 * 2 = 1.
    const Vec2 step = Vec2(size_) / Vec2(newSize);
    std::vector<Color> blendedRow;
    for (int y = 0; y < newSize.y; ++y) {
        blendedRow.assign(size_.x, Color::clear());
        forEachTap((y + 0.5f) * step.y, step.y, [&](int row, float weight) {
            // Taps beyond the first or last row repeat the edge row.
            const Pixel* source = &at(0, std::clamp(row, 0, size_.y - 1));
            for (Color& sum : blendedRow) sum = sum + premultiplied(*source++) * weight;
        });
        for (int x = 0; x < newSize.x; ++x) {
            Color sum = Color::clear();
            forEachTap((x + 0.5f) * step.x, step.x, [&](int column, float weight) {
                sum = sum + blendedRow[std::clamp(column, 0, size_.x - 1)] * weight;
            });
            result.at(x, y) = straightened(sum);
        }
    }
    return result;
}

Bitmap Bitmap::cropped(Vec2i corner, Vec2i newSize) const {
    Bitmap result(newSize);
    result.paste(*this, -corner);
    return result;
}

void Bitmap::paste(const Bitmap& other, Vec2i corner) {
    const int left = std::max(corner.x, 0);
    const int right = std::min(corner.x + other.width(), width());
    const int bottom = std::min(corner.y + other.height(), height());
    // Without this, two bitmaps apart in x would give a bad start and a negative count below.
    // Apart in y, the loop does not run at all.
    if (left >= right) return;
    for (int y = std::max(corner.y, 0); y < bottom; ++y) {
        std::copy_n(&other.at(left - corner.x, y - corner.y), right - left, &at(left, y));
    }
}

}  // namespace pellora

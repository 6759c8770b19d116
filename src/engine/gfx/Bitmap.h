// Pictures in memory, and their way to and from PNG and JPEG. Safe to use on any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace pellora {

/// Red, green, blue and straight alpha, each 0..255.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Channels outside 0..1 are clamped.
    static constexpr Pixel from(const Color& color) {
        const auto channel = [](float value) {
            return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0);
        };
        return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    }
    constexpr Color color() const { return Color{1.0f * r, 1.0f * g, 1.0f * b, 1.0f * a} * (1.0f / 255); }
    bool operator==(const Pixel&) const = default;
};

/// Unlike the screen's, its rows count from the top, as in picture files.
class Bitmap {
public:
    /// No bitmap is wider or higher.
    static constexpr int maxSide = 8192;

    Bitmap() = default;
    /// Throws if a side is negative or above `maxSide`.
    explicit Bitmap(Vec2i size, Pixel fill = {});

    /// From the bytes of a PNG or JPEG file. Nothing for any other bytes, a damaged file or a huge picture.
    static std::optional<Bitmap> decode(std::string_view bytes);
    /// Both throw for an empty bitmap.
    std::string encodePng() const;
    /// `quality` is 0..100. The alpha is dropped.
    std::string encodeJpeg(int quality = 90) const;

    Vec2i size() const { return size_; }
    int width() const { return size_.x; }
    int height() const { return size_.y; }
    bool empty() const { return pixels_.empty(); }

    Pixel& at(int x, int y) { return pixels_[y * size_.x + x]; }
    const Pixel& at(int x, int y) const { return pixels_[y * size_.x + x]; }
    /// Row after row, without gaps.
    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }

    /// Smoothly stretched or shrunk.
    Bitmap resized(Vec2i newSize) const;
    /// The part of that size with its top left at `corner`; clear where it reaches past the edges.
    Bitmap cropped(Vec2i corner, Vec2i newSize) const;
    /// Replaces the pixels under `other`, whose top left goes to `corner`.
    void paste(const Bitmap& other, Vec2i corner);

    bool operator==(const Bitmap&) const = default;

private:
    Vec2i size_{0, 0};
    std::vector<Pixel> pixels_;
};

}  // namespace pellora

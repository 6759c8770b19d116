#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/gfx/Bitmap.h"

namespace pellora {

/// A picture to draw: a cheap value that shares its source with its copies. Vector art is rasterised at the
/// size it is drawn at. The default sprite is empty.
class Sprite {
public:
    Sprite() = default;

    /// `art("shop/gem")` is assets/art/shop/gem.svg. A missing file is reported as a caught exception and
    /// gives the empty sprite.
    static Sprite art(std::string_view name);
    /// For our own art only. Throws if the <svg> element has neither a size nor a viewBox.
    static Sprite fromSvg(std::string svg);
    static Sprite fromBitmap(Bitmap bitmap);

    /// The same picture in nine slices: these borders, in the units of `size`, do not stretch.
    Sprite sliced(Insets borders) const;
    const Insets& borders() const { return borders_; }
    bool isSliced() const;

    bool empty() const { return !source_; }
    explicit operator bool() const { return !empty(); }
    /// The size that the SVG states, or the bitmap's pixels; zero when empty.
    Vec2 size() const;
    /// What `art` was given; otherwise empty.
    std::string_view name() const;
    /// Tells sources apart, and is never used again for another.
    std::uint64_t id() const;

    /// Stretched to `pixels`. A unit of the borders takes `borderScale` pixels, or fewer if they would meet.
    Bitmap rasterise(Vec2i pixels, float borderScale = 1) const;

    bool operator==(const Sprite&) const = default;

private:
    struct Source;

    std::shared_ptr<const Source> source_;
    Insets borders_;
};

}  // namespace pellora

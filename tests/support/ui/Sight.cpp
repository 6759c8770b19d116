/*
 * Works out which nodes a player can see and where a press would reach them. The constructor walks
 * the draw order from back to front, collecting nodes in sight and dropping earlier ones once an
 * opaque, screen-wide picture is drawn over them. Point searches start from that visible list but
 * test hits against the whole draw order. The word and name helpers define how targets are read.
 */
#include "support/ui/Sight.h"

#include <map>

#include "engine/core/Strings.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Shape.h"
#include "engine/gfx/Text.h"
#include "engine/scene/Camera.h"

namespace pellora {

namespace {
constexpr float faintestAlpha = 0.05f;
constexpr float opaqueAlpha = 0.99f;

bool isOpaque(const Sprite& sprite) {
    constexpr Vec2i sampleSize{16, 16};
    // Few sprites fill the screen, and each is asked about in frame after frame.
    static std::map<std::uint64_t, bool> known;
    // The answer is kept by sprite id for the whole run, so a sprite's picture must not change
    // under the same id.
    const auto [entry, isNew] = known.try_emplace(sprite.id());
    if (isNew) {
        const Bitmap sample = sprite.rasterise(sampleSize);
        entry->second = std::all_of(sample.pixels().begin(), sample.pixels().end(),
                                    [](Pixel pixel) { return pixel.color().a >= opaqueAlpha; });
    }
    return entry->second;
}

bool isOpaque(const Component& component) {
    if (!component.live()) return false;
    if (const auto* image = dynamic_cast<const Image*>(&component)) {
        // Without a sprite, the colour's alpha alone decides.
        return image->color.a >= opaqueAlpha && (!image->sprite || isOpaque(image->sprite));
    }
    const auto* shape = dynamic_cast<const Shape*>(&component);
    // The fainter end of the fill decides: a fill from 1 to 0.5 is not opaque.
    return shape && shape->color.a * std::min(shape->fillTop.a, shape->fillBottom.a) >= opaqueAlpha;
}

/// An opaque picture from one side of the screen to the other.
bool isCover(const PlacedNode& placed) {
    // Only the width must fill the screen, to within one pixel; a lower band still covers what
    // lies within its height.
    if (placed.alpha < opaqueAlpha || screenSize().x - placed.visibleBounds().size().x > 1) return false;
    const auto& components = placed.node->components();
    return std::any_of(components.begin(), components.end(),
                       [](const auto& each) { return isOpaque(*each); });
}

// Comparing heights is enough, because a cover spans the full width. A node that sticks out by
// more than one pixel stays visible.
bool liesBehind(const PlacedNode& placed, const Rect& cover) {
    const Rect bounds = placed.visibleBounds();
    return bounds.min.y >= cover.min.y - 1 && bounds.max.y <= cover.max.y + 1;
}

bool isInSight(const PlacedNode& placed) {
    if (placed.alpha < faintestAlpha) return false;
    // A text may have no size of its own. A sliver at the edge of a mask or of the screen does not count.
    if (placed.node->rect().empty()) return placed.clip.contains(placed.toScreen.origin);
    const Vec2 shown = placed.visibleBounds().size();
    return shown.x >= 1 && shown.y >= 1;
}
}  // namespace

Sight::Sight() {
    collectDrawOrder(drawOrder_);
    for (const PlacedNode& placed : drawOrder_) {
        if (isCover(placed)) {
            // Earlier nodes go before the cover itself is added, so it cannot remove itself.
            const Rect cover = placed.visibleBounds();
            std::erase_if(visible_, [&](const PlacedNode& earlier) { return liesBehind(earlier, cover); });
        }
        if (isInSight(placed)) visible_.push_back(placed);
    }
}

std::optional<Vec2> Sight::pointOn(const Node& node,
                                   const std::function<bool(const PointerHit&)>& accepts) const {
    const auto placed = std::find_if(visible_.begin(), visible_.end(),
                                     [&](const PlacedNode& each) { return each.node == &node; });
    if (placed == visible_.end()) return std::nullopt;

    const Rect bounds = placed->visibleBounds();
    // Tries the centre first, then spots nearer the edges, so a partly covered node can still be
    // reached. For bounds from (100, 200) sized 80 by 40, the first points are (140, 220) and
    // (120, 220).
    constexpr float shares[] = {0.5f, 0.25f, 0.75f, 0.03f, 0.97f};
    for (const float up : shares) {
        for (const float across : shares) {
            const Vec2 point = bounds.min + bounds.size() * Vec2(across, up);
            // Uses the full draw order, so nodes missing from the visible list still take part in
            // the hit test.
            if (accepts(hitAt(point, drawOrder_))) return point;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> Sight::pointOn(const Node& node) const {
    return pointOn(node, [&](const PointerHit& hit) { return hit.node == &node; });
}

bool Sight::isTappable(const Node& node) const {
    return pointOn(node, [&](const PointerHit& hit) { return hit.node == &node && hit.control; }).has_value();
}

std::string wordsOn(const Node& node, float inheritedAlpha) {
    const auto* text = node.get<Text>();
    if (!text || !text->live() || text->font == Font::Icons) return {};
    // Both alphas multiply: 0.2 times 0.2 is 0.04, too faint to count.
    if (inheritedAlpha * text->color.a < faintestAlpha) return {};
    // A label broken over two lines thus matches a target written on one.
    return std::string(trimmed(replaceAll(text->plainText(), "\n", " ")));
}

std::optional<std::string_view> nameIn(std::string_view target) {
    // The result is a view into the target's own characters, so these must outlive it.
    return target.starts_with('#') ? std::optional(target.substr(1)) : std::nullopt;
}

}  // namespace pellora

#pragma once

#include <utility>

#include "engine/gfx/Fill.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Graphic.h"

namespace pellora {

/// Fills its node with a sprite tinted by `color`, or with the plain colour while it has no sprite.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(Color tint) { color = tint; }
    explicit Image(Sprite picture, Color tint = Color::white()) : sprite(std::move(picture)) { color = tint; }

    Sprite sprite;
    /// On: the sprite is as large as fits without distortion, and centred.
    bool keepAspect = false;
    /// Node units per unit of a sliced sprite's borders.
    float borderScale = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// The share that shows, 0..1.
    float fillAmount = 1;

    void draw(Painter& painter) override;
};

}  // namespace pellora

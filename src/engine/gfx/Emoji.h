// The pictures of the colour emoji font, for use outside a text.
#pragma once

#include <string_view>

#include "engine/gfx/Sprite.h"

namespace pellora {

/// `character` is one emoji, which may be several code points. Any other character gives the empty sprite.
Sprite emojiSprite(std::string_view character);

}  // namespace pellora

// Reads <color=...> and </color> in a text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/gfx/Bitmap.h"

namespace pellora {

struct TextSpan {
    /// Points into the text that was split.
    std::string_view text;
    /// Unset outside all tags.
    std::optional<Pixel> color;
};

/// The stretches between the tags, which may nest. Anything that is not a well-formed tag stays text.
std::vector<TextSpan> splitAtColorTags(std::string_view text);

}  // namespace pellora

/*
 * Cuts a text into coloured stretches in one pass from `<` to `<`. A stack holds the colours: an
 * opening tag pushes one, a closing tag pops it, and a stretch takes the colour on top when it
 * ends.
 */
#include "engine/gfx/text/ColorTags.h"

#include <utility>

#include "engine/core/HexColor.h"
#include "engine/core/Strings.h"

namespace pellora {

namespace {
constexpr std::string_view openingStart = "<color=";
constexpr std::string_view closing = "</color>";
// Counted with both brackets, so `<color=` and `>` leave 16 characters for the value. It also
// bounds the search that each stray `<` costs.
constexpr std::size_t longestTag = 24;

constexpr std::pair<std::string_view, std::uint32_t> namedColors[] = {
    {"black", 0x000000},  {"blue", 0x0000FF}, {"cyan", 0x00FFFF},    {"gray", 0x808080},
    {"green", 0x00FF00},  {"grey", 0x808080}, {"magenta", 0xFF00FF}, {"orange", 0xFFA500},
    {"purple", 0xA020F0}, {"red", 0xFF0000},  {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
};

std::optional<Pixel> parseColor(std::string_view value) {
    if (value.size() > 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    for (const auto& [name, rgb] : namedColors) {
        if (equalsIgnoreCase(value, name)) return Pixel::from(Color::hex(rgb));
    }

    const std::optional<Color> color = parseHexColor(value);
    return color ? std::optional(Pixel::from(*color)) : std::nullopt;
}

std::optional<Pixel> colorOpenedBy(std::string_view tag) {
    if (!tag.starts_with(openingStart)) return {};
    // The last 1 is the `>`: `<color=red>` has 11 characters, and 11 - 7 - 1 leaves the 3 of
    // `red`.
    return parseColor(tag.substr(openingStart.size(), tag.size() - openingStart.size() - 1));
}
}  // namespace

std::vector<TextSpan> splitAtColorTags(std::string_view text) {
    std::vector<TextSpan> spans;
    // The unset colour at the bottom is never popped, so `back()` is always valid. A surplus
    // closing tag vanishes from the text but changes no colour.
    std::vector<std::optional<Pixel>> colors{std::nullopt};
    std::size_t spanStart = 0;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::size_t last = text.substr(at, longestTag).find('>');
        if (last == std::string_view::npos) continue;
        const std::string_view tag = text.substr(at, last + 1);
        const std::optional<Pixel> opened = colorOpenedBy(tag);
        if (!opened && tag != closing) continue;

        // The stretch before a tag may be empty: `<color=red>A</color>` gives an empty one, a red
        // `A` and another empty one.
        spans.push_back({text.substr(spanStart, at - spanStart), colors.back()});
        spanStart = at + tag.size();
        if (opened) {
            colors.push_back(opened);
        } else if (colors.size() > 1) {
            colors.pop_back();
        }
    }
    spans.push_back({text.substr(spanStart), colors.back()});
    return spans;
}

}  // namespace pellora

/*
 * Checks the length and the leading # first, then reads all digits as one hexadecimal number; text
 * of another form gives no value.
 */
#include "engine/core/HexColor.h"

#include <charconv>

namespace pellora {

std::optional<Color> parseHexColor(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#RRGGBB").size())) return {};
    std::uint32_t number = 0;
    const char* end = text.data() + text.size();
    // A stray character stops the reading early, so "#12G456" is refused.
    if (std::from_chars(text.data() + 1, end, number, 16).ptr != end) return {};
    // "#FF000080" shifts down to 0xFF0000, and its low byte 0x80 becomes alpha 0.502.
    return hasAlpha ? Color::hex(number >> 8, static_cast<float>(number & 0xFF) / 255) : Color::hex(number);
}

}  // namespace pellora

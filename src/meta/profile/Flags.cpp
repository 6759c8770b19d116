#include "meta/profile/Flags.h"

#include "engine/core/Strings.h"
#include "engine/gfx/Emoji.h"
#include "foundation/text/Countries.h"

namespace pellora {

Sprite countryFlag(const std::string& country) {
    // A flag's emoji is its country's code, spelt in an alphabet of its own.
    constexpr char32_t regionalIndicatorA = 0x1F1E6;
    std::u32string emoji;
    for (const char letter : countryCodeOf(country)) {
        emoji += static_cast<char32_t>(regionalIndicatorA + (letter - 'A'));
    }
    const Sprite flag = emoji.empty() ? Sprite() : emojiSprite(encodeUtf8(emoji));
    return flag ? flag : Sprite::art("ranks/flag");
}

}  // namespace pellora

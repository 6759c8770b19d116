/*
 * Shortens player names to fit a row and builds the digit-width markup.
 */
#include "meta/leaderboard/PlayerNames.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace pellora {

namespace {
constexpr int guestTail = 4;
constexpr int longestName = 15;
constexpr int cutName = 13;
}  // namespace

bool isGuestName(std::string_view name) {
    return name.find("Guest") != name.npos;
}

std::string getPlayerName(std::string_view name, bool forDeveloper) {
    std::string line = replaceAll(name, "\n", " ");
    const int length = characterCount(line);
    if (isGuestName(line)) {
        if (forDeveloper) return line;
        // "Guest12345678900" has 16 characters; skipping the first 12 gives "Guest... 8900". The
        // prefix's byte size keeps the cut between characters.
        return "Guest... " + line.substr(firstCharacters(line, length - guestTail).size());
    }
    // 15 characters stay whole; 16 become 13 and three dots.
    return inVisualOrder(length > longestName ? firstCharacters(line, cutName) + "..." : line);
}

std::string getTextTag(float aspect) {
    const float narrowing = 16.0f / 9 * aspect;
    // An aspect of 0.5 gives 17.
    return fmt::format("<mspace={}>", narrowing < 1 ? static_cast<int>(narrowing * 20) : 18);
}

}  // namespace pellora

// Helpers for UTF-8 text. A "character" is what a reader sees as one: a flag or an accented letter counts
// once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pellora {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);

/// The text cut into its characters; the views point into `text`.
std::vector<std::string_view> characters(std::string_view text);
int characterCount(std::string_view text);
std::string firstCharacters(std::string_view text, int count);

/// One line in the order and the joined forms in which it is drawn from left to right. Only Arabic and Hebrew
/// change.
std::string inVisualOrder(std::string_view line);

/// Text as it is drawn while it is being typed: each line in visual order with joined letters, character for
/// character, and for each caret place of the text as typed (0 to its character count) the caret place in it.
struct VisualText {
    std::string text;
    std::vector<int> caretPlaces;
};
VisualText inVisualOrderWhileTyped(std::string_view text);

std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
/// Compares ASCII letters without regard to case, and all other bytes as they are.
bool equalsIgnoreCase(std::string_view a, std::string_view b);

std::string_view trimmed(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces.
std::vector<std::string> split(std::string_view text, char separator);

/// "True" or "False", as log lines and reports spell them.
constexpr const char* truthText(bool value) {
    return value ? "True" : "False";
}

/// With thousands separators: "48,210".
std::string grouped(std::int64_t number);

/// The whole text, apart from blanks around it, as a finite number of that type (int, int64_t, float,
/// double).
template <class Number>
std::optional<Number> parseNumber(std::string_view text);

}  // namespace pellora

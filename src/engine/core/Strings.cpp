/*
 * Text helpers that take and return UTF-8 and turn to ICU where Unicode rules matter: character
 * boundaries, case, drawing order and digit grouping. The character functions all rest on
 * characters(), which cuts the text into views. Text being typed goes through it too, line by
 * line, so that caret places count the same characters. The plainer helpers work on bytes alone.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/ubidi.h>
#include <unicode/ubiditransform.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>
#include <unicode/utext.h>

namespace pellora {

namespace {
icu::UnicodeString toUnicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string toUtf8(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

icu::BreakIterator& characterBreaks() {
    UErrorCode status = U_ZERO_ERROR;
    // An iterator remembers its text and position, so each thread has its own. It is created once;
    // if that fails, every later call on the thread throws too.
    thread_local const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (!breaks) throw std::runtime_error("ICU has no character rules");
    return *breaks;
}
}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    const icu::UnicodeString unicode = toUnicode(text);
    std::u32string result;
    // Steps by code point, not by UTF-16 unit: U+1F600 takes two units but is added once.
    for (int32_t i = 0; i < unicode.length(); i = unicode.moveIndex32(i, 1)) {
        result += static_cast<char32_t>(unicode.char32At(i));
    }
    return result;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    icu::UnicodeString unicode;
    for (const char32_t codePoint : codePoints) unicode.append(static_cast<UChar32>(codePoint));
    return toUtf8(unicode);
}

std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> result;
    if (text.empty()) return result;

    UErrorCode status = U_ZERO_ERROR;
    // Reads the UTF-8 in place, so the boundaries are byte offsets that can cut the text directly.
    const icu::LocalUTextPointer source(
        utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
    icu::BreakIterator& breaks = characterBreaks();
    breaks.setText(source.getAlias(), status);
    // An "e" with a combining acute accent, followed by "x", has boundaries at bytes 3 and 4,
    // giving views of 3 bytes and 1 byte.
    for (int32_t begin = 0, end = breaks.next(); end != icu::BreakIterator::DONE; end = breaks.next()) {
        result.push_back(text.substr(begin, end - begin));
        begin = end;
    }
    return result;
}

int characterCount(std::string_view text) {
    return static_cast<int>(characters(text).size());
}

std::string firstCharacters(std::string_view text, int count) {
    std::string result;
    for (const std::string_view character : characters(text)) {
        // A count of zero or less gives an empty string, and one beyond the end gives the whole
        // text.
        if (count-- <= 0) break;
        result += character;
    }
    return result;
}

std::string inVisualOrder(std::string_view line) {
    const icu::UnicodeString logical = toUnicode(line);
    // One unit more than the line, as room for a terminating null.
    std::u16string visual(logical.length() + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const uint32_t length =
        ubiditransform_transform(nullptr, logical.getBuffer(), logical.length(), visual.data(),
                                 static_cast<int32_t>(visual.size()), UBIDI_DEFAULT_LTR, UBIDI_LOGICAL,
                                 UBIDI_LTR, UBIDI_VISUAL, UBIDI_MIRRORING_ON, U_SHAPE_LETTERS_SHAPE, &status);
    // If ICU fails, the line is drawn as it was given.
    if (U_FAILURE(status)) return std::string(line);
    return toUtf8({visual.data(), static_cast<int32_t>(length)});
}

namespace {
/// Lays out one line of characters, appending them to `visual` and their caret places, from `firstPlace`, to
/// `visual.caretPlaces`.
void layOutTypedLine(const std::vector<std::string_view>& line, VisualText& visual, int firstPlace) {
    const int count = static_cast<int>(line.size());
    icu::UnicodeString logical;
    std::vector<int32_t> starts;
    for (const std::string_view character : line) {
        // Where each character begins in UTF-16 units; it ends where the next one starts.
        starts.push_back(logical.length());
        logical.append(toUnicode(character));
    }

    // Joined forms, keeping one code unit for each, so that every character keeps its place.
    std::u16string shaped(static_cast<std::size_t>(logical.length()), u'\0');
    UErrorCode status = U_ZERO_ERROR;
    // Where two letters join into one, a space next to it fills the freed unit, so the offsets in
    // starts still hold.
    u_shapeArabic(logical.getBuffer(), logical.length(), shaped.data(), logical.length(),
                  U_SHAPE_LETTERS_SHAPE | U_SHAPE_LENGTH_FIXED_SPACES_NEAR, &status);
    if (U_FAILURE(status)) shaped.assign(logical.getBuffer(), static_cast<std::size_t>(logical.length()));

    // One level per character, even for left to right and odd for right to left. They stay 0 if
    // the analysis fails, which keeps the typed order.
    std::vector<UBiDiLevel> levels(static_cast<std::size_t>(count), 0);
    const std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_open(), &ubidi_close);
    status = U_ZERO_ERROR;
    ubidi_setPara(bidi.get(), logical.getBuffer(), logical.length(), UBIDI_DEFAULT_LTR, nullptr, &status);
    if (U_SUCCESS(status)) {
        for (int i = 0; i < count; ++i) levels[i] = ubidi_getLevelAt(bidi.get(), starts[i]);
    }
    std::vector<int32_t> visualOf(static_cast<std::size_t>(count));
    std::vector<int32_t> logicalAt(static_cast<std::size_t>(count));
    // Gives the drawn place of each typed character; the loop below builds the reverse, the typed
    // character at each drawn place.
    ubidi_reorderLogical(levels.data(), count, visualOf.data());
    for (int i = 0; i < count; ++i) logicalAt[visualOf[i]] = i;

    for (int place = 0; place < count; ++place) {
        const int i = logicalAt[place];
        const int32_t end = i + 1 < count ? starts[i + 1] : logical.length();
        // The character is copied whole, so its combining marks stay behind their base even in a
        // right-to-left run.
        const icu::UnicodeString character(shaped.data() + starts[i], end - starts[i]);
        visual.text += toUtf8(character);
    }
    // The caret before a character stands at its left in a left-to-right run and at its right in the other.
    for (int i = 0; i <= count; ++i) {
        int place = 0;
        if (i < count) {
            // For "ab" and two Hebrew letters, the levels are 0, 0, 1, 1 and the drawn places 0,
            // 1, 3, 2. The carets before them stand at 0, 1, 4 and 3.
            place = visualOf[i] + (levels[i] % 2 == 1 ? 1 : 0);
        } else if (count > 0) {
            // The last caret stands on the far side of the last typed character, at 2 in that
            // example. An empty line has just this one caret, at 0.
            place = visualOf[count - 1] + (levels[count - 1] % 2 == 1 ? 0 : 1);
        }
        visual.caretPlaces.push_back(firstPlace + place);
    }
}
}  // namespace

VisualText inVisualOrderWhileTyped(std::string_view text) {
    VisualText visual;
    std::vector<std::string_view> line;
    int firstPlace = 0;
    for (const std::string_view character : characters(text)) {
        // "\r\n" arrives as one character, so it is compared whole. A lone "\r" does not end a
        // line here.
        if (character != "\n" && character != "\r\n") {
            line.push_back(character);
            continue;
        }
        // A line adds one caret place more than it has characters, the last standing before the
        // break. "ab\nc" gives 0, 1, 2 and then 3, 4: five places for four characters.
        layOutTypedLine(line, visual, firstPlace);
        // The line break itself.
        firstPlace += static_cast<int>(line.size()) + 1;
        visual.text += character;
        line.clear();
    }
    // Runs even for an empty last line, so empty text and text that ends in a break still get
    // their final caret.
    layOutTypedLine(line, visual, firstPlace);
    return visual;
}

// Works on the whole string because the length may change: "ß" becomes "SS". The root locale keeps
// the result the same whatever the user's language.
std::string toUpper(std::string_view text) {
    return toUtf8(toUnicode(text).toUpper(icu::Locale::getRoot()));
}

std::string toLower(std::string_view text) {
    return toUtf8(toUnicode(text).toLower(icu::Locale::getRoot()));
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The result points into the given text, so it must not outlive it.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const size_t begin = text.find_first_not_of(blanks);
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would match at 0 forever, so it ends the loop at once. Replacements are
    // not searched again: "aaa" with "aa" replaced by "b" gives "ba".
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t at = 0; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    // What follows the last separator is added even when empty: "a,,b" gives three pieces, ","
    // gives two, and empty text gives one.
    pieces.emplace_back(text);
    return pieces;
}

std::string grouped(std::int64_t number) {
    // Built once and then reused; the fixed US locale keeps commas as separators on every machine.
    static const auto formatter = icu::number::NumberFormatter::withLocale(icu::Locale::getUS());
    UErrorCode status = U_ZERO_ERROR;
    return toUtf8(formatter.formatInt(number, status).toString(status));
}

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    text = trimmed(text);
    // std::from_chars takes no plus sign, so one is removed here. "+-5" keeps its plus and is
    // therefore refused instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    // Refuses numbers out of range, trailing text as in "12px", and the "inf" and "nan" that
    // from_chars accepts for floating types.
    if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

// The template's body is visible only in this source file, so a further number type needs its own
// line here or it will not link.
template std::optional<int> parseNumber(std::string_view);
template std::optional<std::int64_t> parseNumber(std::string_view);
template std::optional<float> parseNumber(std::string_view);
template std::optional<double> parseNumber(std::string_view);

}  // namespace pellora

/*
 * Appends values to one growing string as compact JSON. Each element or member is written with a
 * comma after it, and `close` removes the last one, so no writer needs to know whether it is at
 * the end of a list. Text passes through escaping, while numbers and field keys are appended
 * directly.
 */
#include "foundation/json/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace pellora {

namespace {
template <class Number>
void appendDigits(std::string& text, Number value) {
    // Room for the longest shortest-form double (24 characters) and any 64-bit integer (20), so
    // the conversion cannot run out of space.
    std::array<char, 32> digits;
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    text.append(digits.data(), end - digits.data());
}

template <class Real>
void appendReal(std::string& text, Real value) {
    const std::size_t start = text.size();
    appendDigits(text, value);
    // 2 becomes "2.0", while "1e+20" stays. The search begins at `start` because earlier text may
    // hold a '.' or an 'e'. Infinity and NaN must be kept out by the caller, or they would be
    // spelt as words.
    if (text.find_first_of(".e", start) == std::string::npos) text += ".0";
}

void appendEscaped(std::string& text, std::string_view utf8) {
    for (const char c : utf8) {
        switch (c) {
            case '"': text += "\\\""; break;
            case '\\': text += "\\\\"; break;
            case '\n': text += "\\n"; break;
            case '\r': text += "\\r"; break;
            case '\t': text += "\\t"; break;
            default:
                // Without the cast, bytes from 0x80 up would be negative where char is signed, and
                // would be escaped as control characters.
                if (static_cast<unsigned char>(c) < ' ') {
                    text += fmt::format("\\u{:04x}", static_cast<int>(c));
                } else {
                    text += c;
                }
        }
    }
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x80; });
}
}  // namespace

void JsonWriter::write(float value) {
    std::isfinite(value) ? appendReal(text_, value) : writeNull();
}

void JsonWriter::write(double value) {
    std::isfinite(value) ? appendReal(text_, value) : writeNull();
}

void JsonWriter::write(const std::string& value) {
    text_ += '"';
    // Decoding and encoding again replaces invalid bytes; ASCII text has none and skips the work.
    appendEscaped(text_, isAscii(value) ? value : encodeUtf8(decodeUtf8(value)));
    text_ += '"';
}

void JsonWriter::write(const NullableText& value) {
    value.isNull() ? writeNull() : write(value.str());
}

void JsonWriter::write(DateTime value) {
    // These 19 characters are just the length that `JsonReader` keeps of a date.
    write(value.format("yyyy-MM-ddTHH:mm:ss"));
}

void JsonWriter::write(const JsonValue& value) {
    switch (value.kind) {
        case JsonValue::Kind::Null: writeNull(); break;
        case JsonValue::Kind::Bool:
        // Copied as spelt, so a number that was parsed keeps its digits.
        case JsonValue::Kind::Number: text_ += value.text; break;
        case JsonValue::Kind::String: write(value.text); break;
        case JsonValue::Kind::Array: write(value.items); break;
        case JsonValue::Kind::Object:
            text_ += '{';
            for (const JsonValue& member : value.items) writeMember(member.key, member);
            close('}');
            break;
    }
}

void JsonWriter::writeInteger(std::int64_t value) {
    appendDigits(text_, value);
}

void JsonWriter::writeFieldKey(std::string_view key) {
    text_ += '"';
    text_ += key;
    text_ += '"';
    text_ += ':';
}

void JsonWriter::close(char bracket) {
    // The opening bracket is already written, so the text is not empty: "[1,2," becomes "[1,2]",
    // and "[" becomes "[]".
    if (text_.back() == ',') text_.pop_back();
    text_ += bracket;
}

}  // namespace pellora

/*
 * Turns the text held by the nodes of a JSON tree into typed values, and throws `JsonError` for a
 * node that does not fit. A scalar passes the kind check in `scalar`, is parsed, and goes through
 * `orRefuse` before it is assigned, so a refused value leaves its target untouched. The match mode
 * matters in two places: how strictly `scalar` takes kinds and how `find` compares keys.
 */
#include "foundation/json/JsonReader.h"

#include <cmath>

#include "engine/core/Strings.h"

namespace pellora {

namespace {
using Kind = JsonValue::Kind;

/// Up to here a double holds every whole number.
constexpr double largestExactDouble = 0x1p53;
constexpr std::size_t dateAndTimeLength = std::string_view("yyyy-MM-dd HH:mm:ss").size();

[[noreturn]] void refuse(const JsonValue& json) {
    throw JsonError(json.key.empty() ? "Unexpected JSON value" : "Unexpected JSON value for " + json.key);
}

template <class T>
T orRefuse(const std::optional<T>& value, const JsonValue& json) {
    if (!value) refuse(json);
    return *value;
}

/// Also reads "3.0" and "1e3".
std::optional<std::int64_t> parseWhole(std::string_view text) {
    // Whole digits are tried first, because a detour through double would round large 64-bit
    // numbers.
    if (const auto whole = parseNumber<std::int64_t>(text)) return whole;
    const auto real = parseNumber<double>(text);
    // "1.5" is refused, and so is "1e16", which is whole but beyond the range where a double is
    // exact.
    if (!real || *real != std::trunc(*real) || std::abs(*real) > largestExactDouble) return std::nullopt;
    return static_cast<std::int64_t>(*real);
}

std::optional<bool> parseTruth(std::string_view text) {
    if (equalsIgnoreCase(text, "true")) return true;
    if (equalsIgnoreCase(text, "false")) return false;
    // "0" is false and "2" is true, but "0.5" is refused because it is not whole.
    if (const auto number = parseWhole(text)) return *number != 0;
    return std::nullopt;
}
}  // namespace

void JsonReader::read(const JsonValue& json, NullableText& value) const {
    // This overload bypasses the template `read`, so it must make this check itself.
    refuseBroken(json);
    value = json.isNull() ? NullableText() : NullableText(scalar(json, Kind::String));
}

void JsonReader::read(const JsonValue& json, JsonValue& value) const {
    if (!json.isWhole()) refuse(json);
    value = json;
}

void JsonReader::fill(const JsonValue& json, bool& value) const {
    value = orRefuse(parseTruth(scalar(json, Kind::Bool)), json);
}

void JsonReader::fill(const JsonValue& json, float& value) const {
    value = orRefuse(parseNumber<float>(scalar(json, Kind::Number)), json);
}

void JsonReader::fill(const JsonValue& json, double& value) const {
    value = orRefuse(parseNumber<double>(scalar(json, Kind::Number)), json);
}

void JsonReader::fill(const JsonValue& json, std::string& value) const {
    value = scalar(json, Kind::String);
}

void JsonReader::fill(const JsonValue& json, DateTime& value) {
    expect(json, Kind::String);
    // "2024-05-01T10:00:00.250Z" is cut to its first 19 characters. Blank text leaves the field as
    // it was.
    const std::string_view text = trimmed(json.text).substr(0, dateAndTimeLength);
    if (!text.empty()) value = orRefuse(DateTime::parse(text), json);
}

void JsonReader::refuseBroken(const JsonValue& json) {
    // A container marked `tooDeep` would otherwise pass for a complete one.
    if (json.tooDeep || json.unreadable) refuse(json);
}

void JsonReader::expect(const JsonValue& json, Kind kind) {
    if (json.kind != kind) refuse(json);
}

const std::string& JsonReader::scalar(const JsonValue& json, Kind kind) const {
    if (match_ == JsonMatch::Exact || json.isContainer()) expect(json, kind);
    return json.text;
}

std::int64_t JsonReader::integer(const JsonValue& json, std::int64_t min, std::int64_t max) const {
    const std::int64_t number = orRefuse(parseWhole(scalar(json, Kind::Number)), json);
    // Refused rather than wrapped: 300 does not fit an unsigned 8-bit field.
    if (number < min || number > max) refuse(json);
    return number;
}

const JsonValue* JsonReader::find(const JsonValue& object, std::string_view key) const {
    const JsonValue* otherCase = nullptr;
    for (auto member = object.items.rbegin(); member != object.items.rend(); ++member) {
        if (member->key == key) return &*member;
        // The search goes on after a match in another case, as an exact one may stand earlier: for
        // "id", {"id":1,"ID":2} gives 1.
        if (match_ == JsonMatch::Lenient && !otherCase && equalsIgnoreCase(member->key, key)) {
            otherCase = &*member;
        }
    }
    return otherCase;
}

}  // namespace pellora

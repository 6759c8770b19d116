/*
 * Turns sound JSON and stored values into damaged ones, with every choice drawn from one seeded
 * generator. A document is parsed, its values are changed in place by recursion, sometimes one
 * part is replaced or removed, and the result is dumped to text whose bytes may be damaged as
 * well. A stored value takes that path when it is text holding an object or a list; otherwise it
 * is mostly changed as a single value.
 */
#include "damage/Mutator.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "engine/time/DateTime.h"

namespace pellora::damage {

using nlohmann::json;
using platform::Sqlite;

namespace {
constexpr std::array hardestInts{0, -1, INT_MAX, INT_MAX, INT_MIN};

/// Stands for lists nested deeply enough to overflow the stack of whatever walks them recursively.
constexpr const char* abyss = R"("abyss")";
constexpr int abyssDepth = 200'000;

// Bad syntax gives a discarded value and no exception. is_structured() is false for it, which is
// how callers tell plain text from JSON.
json parsed(const std::string& text) {
    return json::parse(text, nullptr, false);
}

// Invalid UTF-8, which extremeText can put into a value, would make a strict dump throw, so it is
// replaced. The deep list is put in only here, as text, since dumping a real value of that depth
// would recurse just as deeply.
std::string textOf(const json& value) {
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.find(abyss) == std::string::npos) return text;
    return replaceAll(text, abyss, std::string(abyssDepth, '[') + std::string(abyssDepth, ']'));
}

/// A record that has lost one of these is mostly just ignored.
bool identifiesRecord(const std::string& key) {
    return key == "type" || key == "name" || key == "status" || key == "productId" || key == "Index" ||
           key == "Id" || key == "ColorIndex";
}
}  // namespace

// random_ has to be declared before the other two members, since their initialisers already draw
// from it.
Mutator::Mutator(int seed)
    : random_(seed), sparing_(anyOf(std::array{1, 2, 3, 5, 10})), favouriteInt_(anyOf(hardestInts)) {}

std::string Mutator::document(const std::string& text) {
    json value = parsed(text);
    changeValues(value);
    // Comes after changeValues, which could otherwise change the placeholder that textOf looks
    // for.
    if (oneIn(8)) changeAType(value);
    return oneIn(16) ? bytes(textOf(value)) : textOf(value);
}

Sqlite::Value Mutator::stored(const Sqlite::Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (text && parsed(*text).is_structured() && !oneIn(16)) return document(*text);
    if (!strikes()) return value;
    if (oneIn(6)) {
        return anyOf(std::array<Sqlite::Value, 6>{std::monostate(), INT64_MIN, 1e300, std::int64_t{7}, "null",
                                                  extremeText()});
    }
    if (text) return changeText(*text);
    if (std::holds_alternative<double>(value)) return oneIn(8) ? HUGE_VAL : extremeFloat();
    return std::int64_t{extremeInt()};
}

std::string Mutator::bytes(std::string content) {
    const int size = static_cast<int>(content.size());
    // The range excludes its upper end, so a cut loses at least one byte. Empty content has no
    // byte to overwrite and goes this way too.
    if (size == 0 || oneIn(2)) return content.substr(0, random_.range(0, size));
    for (int count = random_.range(1, 20); count > 0; --count) {
        content[random_.range(0, size)] = static_cast<char>(random_.next());
    }
    return content;
}

void Mutator::changeValues(json& value) {
    if (value.is_object()) {
        for (const auto& member : value.items()) {
            if (!identifiesRecord(member.key()) || oneIn(10)) changeValues(member.value());
        }
    } else if (value.is_array()) {
        // A board with many changed tiles has nothing left to clear.
        constexpr std::size_t longList = 50;
        if (value.size() > longList && oneIn(2)) return;
        // Elements come first, so changeList may copy one that is already changed.
        for (json& element : value) changeValues(element);
        if (!value.empty() && oneIn(3) && strikes()) changeList(value);
    } else if (value.is_string() && parsed(value).is_structured()) {
        // JSON inside a string gets the whole treatment, with its own chance of a changed type or
        // broken bytes.
        value = document(value);
    } else if (!strikes()) {
        return;
    } else if (oneIn(10)) {
        value = otherType();
    } else if (value.is_string()) {
        value = changeText(value);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_number_float()) {
        // Tested before is_number(), which holds for floats too.
        value = extremeFloat();
    } else if (value.is_number()) {
        value = extremeInt();
    }
}

void Mutator::changeList(json& list) {
    constexpr int manyCopies = 150;
    const int index = random_.range(0, static_cast<int>(list.size()));
    const json element = list[index];
    switch (random_.range(0, 4)) {
        case 0: return list.clear();
        case 1: return list.erase(index);
        case 2: return list.push_back(element);
        default: list.insert(list.end(), manyCopies, element);
    }
}

// Walks down a random path. At each level it replaces the value one time in eight; otherwise it
// picks a member and erases it one time in four, or goes on into it. A scalar or an empty
// container ends the walk.
void Mutator::changeAType(json& value) {
    if (!value.is_structured() || value.empty() || oneIn(8)) {
        value =
            parsed(anyOf(std::array{"null", "true", "1.5", "-1e300", "4294967296", "18446744073709551615",
                                    "\"\"", "\"x\"", "[]", "[null]", "[[[]]]", "{}", abyss, abyss, abyss}));
        return;
    }
    const auto member = std::next(value.begin(), random_.range(0, static_cast<int>(value.size())));
    if (oneIn(4)) {
        value.erase(member);
    } else {
        changeAType(*member);
    }
}

json Mutator::otherType() {
    return parsed(anyOf(std::array{R"("lots")", "1e308", "9223372036854775808", R"("NaN")", "[50]", "{}"}));
}

std::string Mutator::changeText(const std::string& text) {
    if (oneIn(6)) return extremeText();
    // The narrowest type is tried first: 12 is changed as an int, while a number too large for int
    // gets the 64-bit extremes.
    if (parseNumber<int>(text)) return std::to_string(extremeInt());
    if (parseNumber<std::int64_t>(text) || (text.empty() && oneIn(2))) {
        return std::to_string(anyOf(std::array<std::int64_t, 5>{0, -1, DateTime::maxTicks, INT64_MAX, 1}));
    }
    if (parseNumber<double>(text)) return oneIn(4) ? anyOf(std::array{"NaN", "inf"}) : textOf(extremeFloat());
    if (DateTime::parse(text)) return anyOf(std::array{"0001-01-01", "9999-12-31 23:59:59", "2025-02-30"});
    return extremeText();
}

int Mutator::extremeInt() {
    if (oneIn(2)) return favouriteInt_;
    return anyOf(std::array{0, -1, 1, 2, 3, 8, 9, 99, 100, -100, 1000, 1'000'000, -1'000'000, INT_MAX,
                            INT_MAX - 1, INT_MIN, INT_MIN + 1});
}

double Mutator::extremeFloat() {
    // 3e9 is beyond int, and two of 3e38 add up to 6e38, beyond the float limit of about 3.4e38.
    return anyOf(std::array{0.0, -1.0, 1e-40, 0.999, 1e6, 3e9, -3e9, 3e38, -3e38});
}

std::string Mutator::extremeText() {
    constexpr int longLength = 5000;
    // The text with a zero byte is given its length, because a plain literal would end at that
    // byte.
    return anyOf(std::array<std::string, 14>{
        "", " ", "{", "[]", "-1", "2147483647", "-1,99999,,x", "{0} {} %s", "<color=#12", "../../x",
        "\xff\xc3", "a\nb\t\u202e\U0001F600", std::string("a\0b", 3), std::string(longLength, 'W')});
}

}  // namespace pellora::damage

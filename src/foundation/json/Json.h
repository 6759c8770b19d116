// Records (see `Fields.h`), lists and plain values to and from JSON text. Safe to use on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/JsonReader.h"
#include "foundation/json/JsonWriter.h"

namespace pellora {

/// Compact text, with a record's fields in their listed order.
template <class T>
std::string toJson(const T& value) {
    JsonWriter writer;
    writer.write(value);
    return writer.take();
}

/// None for the text "null". Throws `JsonError` when the text is not JSON or does not fit a `T`.
template <class T>
std::optional<T> fromJsonOrThrow(std::string_view text, JsonMatch match = JsonMatch::Lenient) {
    std::optional<T> value;
    JsonReader(match).read(JsonValue::parse(text), value);
    return value;
}

/// The same, but the fields of records that do not fit are left as they were and listed in `repairs`
/// (see `JsonReader`); so is a field nested too deeply, or one whose value cannot be read (a string that is
/// not UTF-8, a bare NaN). Throws only when the structure of the text cannot be read, the text is over the
/// budget of stored text, or a record is not an object.
template <class T>
std::optional<T> fromJsonRepairing(std::string_view text, std::vector<JsonRepair>& repairs,
                                   JsonMatch match = JsonMatch::Lenient) {
    std::optional<T> value;
    JsonReader(match, &repairs).read(JsonValue::parse(text, true), value);
    return value;
}

/// None when the text is "null", is not JSON or does not fit a `T`.
template <class T>
std::optional<T> fromJson(std::string_view text, JsonMatch match = JsonMatch::Lenient) {
    try {
        return fromJsonOrThrow<T>(text, match);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// A value as people read it: a string without its quotes, null as "", anything else as compact JSON.
inline std::string textForm(const JsonValue& value) {
    return value.isContainer() ? toJson(value) : value.text;
}

struct DumpedField {
    std::string key;
    std::string text;
};

/// Each field with its `textForm`, in the listed order.
template <StoredRecord Record>
std::vector<DumpedField> dumpFields(const Record& record) {
    const JsonValue object = JsonValue::parse(toJson(record));
    std::vector<DumpedField> fields;
    fields.reserve(object.items.size());
    for (const JsonValue& member : object.items) fields.push_back({member.key, textForm(member)});
    return fields;
}

}  // namespace pellora

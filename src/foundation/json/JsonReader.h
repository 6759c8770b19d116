// Fills values from a parsed JSON tree. Use it through `Json.h`.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "foundation/json/Fields.h"
#include "foundation/text/NullableText.h"
#include "platform/storage/JsonValue.h"

namespace pellora {

enum class JsonMatch {
    /// Keys match whatever their case; a number or truth value may be given as a string, and the reverse.
    Lenient,
    /// Keys and kinds of value must be as they are written.
    Exact,
};

/// A stored field that was given up, and why.
struct JsonRepair {
    std::string field;
    std::string reason;
};

/// Unknown keys are ignored and missing keys leave a field as it was. So does null, in a field that cannot
/// be null. Any other value that does not fit throws `JsonError`, unless the reader keeps `repairs`: then a
/// record's field whose value does not fit is left as it was too, as if it were missing, and is listed there.
/// A record given as something other than an object still throws, and so does one whose `entryKey` field
/// does not fit; in a list such a record is dropped and listed, and so is a null where it should stand.
class JsonReader {
public:
    explicit JsonReader(JsonMatch match, std::vector<JsonRepair>* repairs = nullptr)
        : match_(match), repairs_(repairs) {}

    /// A value whose nesting was cut short (`JsonValue::tooDeep`), or that could not be read
    /// (`JsonValue::unreadable`), fits nothing.
    template <class T>
    void read(const JsonValue& json, T& value) const {
        refuseBroken(json);
        if (!json.isNull()) fill(json, value);
    }

    template <class T>
    void read(const JsonValue& json, std::optional<T>& value) const {
        refuseBroken(json);
        json.isNull() ? value.reset() : read(json, value.emplace());
    }

    void read(const JsonValue& json, NullableText& value) const;
    void read(const JsonValue& json, JsonValue& value) const;

private:
    void fill(const JsonValue& json, bool& value) const;
    void fill(const JsonValue& json, float& value) const;
    void fill(const JsonValue& json, double& value) const;
    void fill(const JsonValue& json, std::string& value) const;
    /// A fraction of a second and a zone are dropped.
    static void fill(const JsonValue& json, DateTime& value);

    template <std::integral Integer>
    void fill(const JsonValue& json, Integer& value) const {
        using Limits = std::numeric_limits<Integer>;
        static_assert(Limits::digits <= std::numeric_limits<std::int64_t>::digits);
        value = static_cast<Integer>(integer(json, Limits::min(), Limits::max()));
    }

    /// The number need not be that of a member.
    template <class Enum>
    requires std::is_enum_v<Enum>
    void fill(const JsonValue& json, Enum& value) const {
        std::underlying_type_t<Enum> number{};
        fill(json, number);
        value = static_cast<Enum>(number);
    }

    template <class T>
    void fill(const JsonValue& json, std::vector<T>& list) const {
        expect(json, JsonValue::Kind::Array);
        list.clear();
        list.reserve(json.items.size());
        for (std::size_t i = 0; i < json.items.size(); ++i) {
            T element{};
            if constexpr (IdentifiedRecord<T>) {
                if (repairs_) {
                    if (!readEntry(json, i, element)) continue;
                } else {
                    read(json.items[i], element);
                }
            } else {
                read(json.items[i], element);
            }
            list.push_back(std::move(element));
        }
    }

    /// False, and listed, when the entry is to be dropped.
    template <IdentifiedRecord Record>
    bool readEntry(const JsonValue& list, std::size_t index, Record& entry) const {
        const JsonValue& item = list.items[index];
        try {
            if (item.isNull()) throw JsonError("An entry is null");
            read(item, entry);
            return true;
        } catch (const JsonError& error) {
            const std::string name = list.key.empty() ? "entry" : list.key;
            repairs_->push_back({name + "[" + std::to_string(index) + "]", error.what()});
            return false;
        }
    }

    template <class T>
    void fill(const JsonValue& json, std::map<std::string, T>& map) const {
        expect(json, JsonValue::Kind::Object);
        map.clear();
        for (const JsonValue& member : json.items) read(member, map[member.key]);
    }

    template <StoredRecord Record>
    void fill(const JsonValue& json, Record& record) const {
        expect(json, JsonValue::Kind::Object);
        record.forEachField([this, &json](std::string_view key, auto& field) {
            const JsonValue* member = find(json, key);
            if (!member) return;
            if (!repairs_) return this->read(*member, field);
            auto before = field;
            try {
                this->read(*member, field);
            } catch (const JsonError& error) {
                if constexpr (IdentifiedRecord<Record>) {
                    if (key == Record::entryKey) throw;
                }
                field = std::move(before);
                repairs_->push_back({std::string(key), error.what()});
            }
        });
        if constexpr (requires { record.afterRead(); }) record.afterRead();
    }

    static void expect(const JsonValue& json, JsonValue::Kind kind);
    static void refuseBroken(const JsonValue& json);
    /// The text of a value of that kind, or of another that may stand for it.
    const std::string& scalar(const JsonValue& json, JsonValue::Kind kind) const;
    std::int64_t integer(const JsonValue& json, std::int64_t min, std::int64_t max) const;
    /// Of several members that match, the last; an exact match goes before one in another case.
    const JsonValue* find(const JsonValue& object, std::string_view key) const;

    JsonMatch match_;
    std::vector<JsonRepair>* repairs_;
};

}  // namespace pellora

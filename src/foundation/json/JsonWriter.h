// Writes values straight to compact JSON text, with no tree in between. Use it through `Json.h`.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "foundation/json/Fields.h"
#include "foundation/text/NullableText.h"
#include "platform/storage/JsonValue.h"

namespace pellora {

class JsonWriter {
public:
    std::string take() { return std::move(text_); }

    void write(bool value) { text_ += value ? "true" : "false"; }
    /// The shortest digits that read back as the same number; null for infinity and NaN.
    void write(float value);
    void write(double value);
    /// Bytes that are not UTF-8 become U+FFFD, so that what is written can always be read.
    void write(const std::string& value);
    void write(const char* value) = delete;
    void write(const NullableText& value);
    void write(DateTime value);
    void write(const JsonValue& value);

    template <std::integral Integer>
    void write(Integer value) {
        writeInteger(value);
    }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void write(Enum value) { writeInteger(static_cast<std::int64_t>(value)); }

    template <class T>
    void write(const std::optional<T>& value) {
        value ? write(*value) : writeNull();
    }

    template <class T>
    void write(const std::vector<T>& list) {
        text_ += '[';
        for (const T& element : list) writeElement(element);
        close(']');
    }

    template <class T>
    void write(const std::map<std::string, T>& map) {
        text_ += '{';
        for (const auto& [key, value] : map) writeMember(key, value);
        close('}');
    }

    template <StoredRecord Record>
    void write(const Record& record) {
        text_ += '{';
        record.forEachField([this](std::string_view key, const auto& field) {
            writeFieldKey(key);
            this->writeElement(field);
        });
        close('}');
    }

private:
    template <class T>
    void writeElement(const T& value) {
        write(value);
        text_ += ',';
    }

    template <class T>
    void writeMember(const std::string& key, const T& value) {
        write(key);
        text_ += ':';
        writeElement(value);
    }

    void writeNull() { text_ += "null"; }
    void writeInteger(std::int64_t value);
    /// A field's key is an identifier and needs no escaping.
    void writeFieldKey(std::string_view key);
    /// The bracket takes the place of the comma after the last element.
    void close(char bracket);

    std::string text_;
};

}  // namespace pellora

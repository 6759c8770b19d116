// How a record lists its stored fields. Reading, writing and dumping all follow from that list (`Json.h`).
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>

/// Inside a struct, names its stored members in the order in which they are written:
///
///     struct DailyReward {
///         int id = 0;
///         int itemQty = 0;
///         RECORD_FIELDS(id, itemQty)
///     };
///
/// A member's key is its name, less the trailing underscore of a private one. A member may be a bool, an
/// integer, a float, a double, an enum (stored as its number), a `std::string`, a `NullableText`, a
/// `DateTime`, a `JsonValue` or another record, or a vector, an optional or a text-keyed map of those.
/// A record with a public `void afterRead()` has it called once its fields are read. A record that stands
/// for one entry of a list names the field that tells the entries apart in `static constexpr
/// std::string_view entryKey`.
#define RECORD_FIELDS(...) PELLORA_RECORD_VISITORS(, __VA_ARGS__)

/// The same for a record whose fields follow those of its `Base`.
#define DERIVED_RECORD_FIELDS(Base, ...) PELLORA_RECORD_VISITORS(Base::forEachField(visitField), __VA_ARGS__)

#define PELLORA_RECORD_VISITORS(inherited, ...)      \
    PELLORA_RECORD_VISITOR(, inherited, __VA_ARGS__) \
    PELLORA_RECORD_VISITOR(const, inherited, __VA_ARGS__)

#define PELLORA_RECORD_VISITOR(qualifier, inherited, ...)                                           \
    template <class VisitField>                                                                     \
    void forEachField(VisitField&& visitField) qualifier {                                          \
        static constexpr auto fieldKeys =                                                           \
            ::pellora::detail::splitKeys<::pellora::detail::countKeys(#__VA_ARGS__)>(#__VA_ARGS__); \
        inherited;                                                                                  \
        ::pellora::detail::visitFields(visitField, fieldKeys.data(), __VA_ARGS__);                  \
    }

namespace pellora {

namespace detail {
constexpr std::size_t countKeys(std::string_view names) {
    std::size_t count = 1;
    for (const char c : names) count += c == ',' ? 1 : 0;
    return count;
}

template <std::size_t Count>
constexpr std::array<std::string_view, Count> splitKeys(std::string_view names) {
    std::array<std::string_view, Count> keys;
    for (std::string_view& key : keys) {
        while (names.front() == ',' || names.front() == ' ') names.remove_prefix(1);
        std::size_t length = 0;
        while (length < names.size() && names[length] != ',') ++length;
        key = names.substr(0, names[length - 1] == '_' ? length - 1 : length);
        names.remove_prefix(length);
    }
    return keys;
}

template <class Visit, class... Fields>
void visitFields(Visit& visit, const std::string_view* key, Fields&... fields) {
    (visit(*key++, fields), ...);
}

struct IgnoreField {
    template <class Field>
    void operator()(std::string_view /*key*/, Field& /*field*/) const {}
};
}  // namespace detail

/// A type whose `forEachField(visit)` calls `visit(key, member)` for each stored member.
template <class T>
concept StoredRecord = requires(T& record) {
    record.forEachField(detail::IgnoreField{});
};

/// A record whose `entryKey` tells apart the entries of a list of them.
template <class T>
concept IdentifiedRecord = StoredRecord<T> && requires {
    { T::entryKey } -> std::convertible_to<std::string_view>;
};

}  // namespace pellora

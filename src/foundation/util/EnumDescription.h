// Texts attached to the members of an enum.
#pragma once

#include <string>
#include <vector>

namespace pellora {

/// An enum is described by a function beside it that returns its members:
///
///     constexpr auto enumMembers(Fruit) {
///         return std::to_array<EnumMember<Fruit>>({
///             {Fruit::Fig, "Fig", "A ripe fig"},
///             {Fruit::Date, "Date"},
///         });
///     }
template <class Enum>
struct EnumMember {
    Enum value;
    const char* name;
    const char* description = nullptr;
};

/// The member's description, else its name; for a value that is no member, its number.
template <class Enum>
std::string GetDescription(Enum value) {
    for (const EnumMember<Enum>& member : enumMembers(value)) {
        if (member.value == value) return member.description ? member.description : member.name;
    }
    return std::to_string(static_cast<int>(value));
}

/// In the listed order.
template <class Enum>
std::vector<Enum> GetEnumValues() {
    std::vector<Enum> values;
    for (const EnumMember<Enum>& member : enumMembers(Enum{})) values.push_back(member.value);
    return values;
}

}  // namespace pellora

// Seeded damage to JSON and to stored values.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Random.h"
#include "platform/storage/Sqlite.h"

namespace pellora::damage {

/// Most changes keep the type and make the value extreme: those reach the rules. Now and then a value takes
/// another type, which a stored record must survive field by field. JSON and numbers inside a string are
/// changed as what they are.
class Mutator {
public:
    explicit Mutator(int seed);

    /// Some of its values changed and, now and then, its structure or its syntax.
    std::string document(const std::string& text);
    /// Now and then changed or of another type.
    platform::Sqlite::Value stored(const platform::Sqlite::Value& value);
    /// Cut short, or with some bytes overwritten.
    std::string bytes(std::string content);

    bool oneIn(int times) { return random_.range(0, times) == 0; }

private:
    void changeValues(nlohmann::json& value);
    void changeList(nlohmann::json& list);
    void changeAType(nlohmann::json& value);
    nlohmann::json otherType();
    std::string changeText(const std::string& text);
    int extremeInt();
    double extremeFloat();
    std::string extremeText();

    bool strikes() { return oneIn(sparing_); }
    template <class List>
    auto anyOf(const List& list) {
        return list[random_.range(0, static_cast<int>(std::size(list)))];
    }

    Random random_;
    /// One value in this many is changed.
    int sparing_;
    /// Half of the changed integers become this, since some faults need several values to agree.
    int favouriteInt_;
};

}  // namespace pellora::damage

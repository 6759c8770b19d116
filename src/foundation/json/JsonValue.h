// A JSON value of any shape. Objects keep their order and numbers their digits.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pellora {

/// Text that is not JSON, or JSON that does not fit the type it is read as. It never quotes the text.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };

    /// Deeper nesting is refused, so that no text can exhaust the stack.
    static constexpr std::size_t maxDepth = 64;

    Kind kind = Kind::Null;
    /// A string's content, or how a number or a truth value is spelt.
    std::string text;
    /// The elements of an array or the members of an object.
    std::vector<JsonValue> items;
    /// What this value is called in the object that holds it.
    std::string key;
    /// Set on a container that held more than `maxDepth` levels, whose content was dropped.
    bool tooDeep = false;

    /// Throws `JsonError`, also for deeper nesting than `maxDepth` unless `dropTooDeep`: then such a
    /// container is kept empty, marked `tooDeep`, and the rest is read.
    static JsonValue parse(std::string_view json, bool dropTooDeep = false);

    bool isNull() const { return kind == Kind::Null; }
    bool isContainer() const { return kind == Kind::Array || kind == Kind::Object; }
};

}  // namespace pellora

// A JSON value of any shape, read as well as stored text allows. Objects keep their order and numbers their
// digits.
#pragma once

#include <cstddef>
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

/// What one text may cost. Anything the game stores fits with room to spare, so text beyond it is damage
/// and never grows into the memory of the device.
struct JsonBudget {
    std::size_t bytes = std::size_t{4} << 20;
    /// Every number, string, truth value, null, list and object counts.
    std::size_t values = std::size_t{1} << 18;
    /// The content of one string; a longer one is `unreadable`.
    std::size_t stringBytes = std::size_t{256} << 10;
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
    /// Set on a value that stands where one should, but cannot be taken: a string that is not UTF-8, holds
    /// a broken escape or a raw control character, or is longer than the budget, and the bare NaN,
    /// Infinity and -Infinity. Its text is empty. A member whose key is such a string is left out.
    bool unreadable = false;

    /// Throws `JsonError` when the structure cannot be read or the text is over the budget, also for deeper
    /// nesting than `maxDepth` unless `dropTooDeep`: then such a container is kept empty, marked `tooDeep`,
    /// and the rest is read.
    static JsonValue parse(std::string_view json, bool dropTooDeep = false, const JsonBudget& budget = {});

    bool isNull() const { return kind == Kind::Null; }
    bool isContainer() const { return kind == Kind::Array || kind == Kind::Object; }
    /// Whether it may be taken as a value: neither it nor any part of it is `tooDeep` or `unreadable`.
    bool isWhole() const;
};

}  // namespace pellora

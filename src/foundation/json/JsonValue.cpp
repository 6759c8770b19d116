/*
 * Builds a `JsonValue` tree from the events of nlohmann's SAX parser. Each value is added to the
 * innermost open container, or becomes the root when none is open, and `open_` grows and shrinks
 * as containers start and end. Errors leave `parse` as exceptions, so a half-built tree is never
 * returned.
 */
#include "foundation/json/JsonValue.h"

#include <nlohmann/json.hpp>

namespace pellora {

namespace {
using Kind = JsonValue::Kind;

class TreeBuilder : public nlohmann::json::json_sax_t {
public:
    TreeBuilder(JsonValue& root, bool dropTooDeep) : root_(root), dropTooDeep_(dropTooDeep) {}

    bool null() override { return leaf(Kind::Null, ""); }
    bool boolean(bool value) override { return leaf(Kind::Bool, value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return leaf(Kind::Number, std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override {
        return leaf(Kind::Number, std::to_string(value));
    }
    // The digits are kept as spelt, so "1.10" stays "1.10". Integers too large for 64 bits arrive
    // here too.
    bool number_float(number_float_t, const string_t& digits) override { return leaf(Kind::Number, digits); }
    bool string(string_t& value) override { return leaf(Kind::String, std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return open(Kind::Object); }
    bool start_array(std::size_t) override { return open(Kind::Array); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override {
        // No value will take a key from a dropped container, and if stored it could end up on a
        // later array element.
        if (dropped_ > 0) return true;
        nextKey_ = std::move(name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        // Throwing here is why `parse` can ignore the result of `sax_parse`. Only the position is
        // reported, since the library's message may quote the text.
        throw JsonError("Malformed JSON at byte " + std::to_string(position));
    }

private:
    JsonValue& add(Kind kind) {
        JsonValue& value = open_.empty() ? root_ : open_.back()->items.emplace_back();
        value.kind = kind;
        // Taking the key also empties it, so in {"a":[1,2]} the array is called "a" and its
        // elements have no key.
        value.key = std::exchange(nextKey_, {});
        return value;
    }

    bool leaf(Kind kind, std::string text) {
        if (dropped_ == 0) add(kind).text = std::move(text);
        return true;
    }

    bool open(Kind kind) {
        if (dropped_ > 0) {
            // Counted so that `close` can pair the ends: a container dropped with another inside
            // it brings the count to 2, and two closes return it to 0.
            ++dropped_;
        } else if (open_.size() < JsonValue::maxDepth) {
            open_.push_back(&add(kind));
        } else if (!dropTooDeep_) {
            throw JsonError("JSON is nested too deeply");
        } else {
            // The innermost container keeps none of what lies below it; that is closed without a trace.
            open_.back()->items.clear();
            open_.back()->tooDeep = true;
            dropped_ = 1;
        }
        return true;
    }

    bool close() {
        if (dropped_ > 0) {
            --dropped_;
        } else {
            open_.pop_back();
        }
        return true;
    }

    JsonValue& root_;
    /// Only the innermost container grows, so the pointers to the outer ones stay valid.
    std::vector<JsonValue*> open_;
    std::string nextKey_;
    bool dropTooDeep_;
    /// Containers opened below the last level kept, and not yet closed.
    int dropped_ = 0;
};
}  // namespace

JsonValue JsonValue::parse(std::string_view json, bool dropTooDeep) {
    JsonValue root;
    TreeBuilder builder(root, dropTooDeep);
    // The parser is strict by default: empty text, or anything but whitespace after the value, is
    // an error.
    nlohmann::json::sax_parse(json, &builder);
    return root;
}

}  // namespace pellora

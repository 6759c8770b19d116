#include "foundation/json/JsonValue.h"

#include <nlohmann/json.hpp>

namespace pellora {

namespace {
using Kind = JsonValue::Kind;

class TreeBuilder : public nlohmann::json::json_sax_t {
public:
    explicit TreeBuilder(JsonValue& root) : root_(root) {}

    bool null() override { return leaf(Kind::Null, ""); }
    bool boolean(bool value) override { return leaf(Kind::Bool, value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return leaf(Kind::Number, std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override {
        return leaf(Kind::Number, std::to_string(value));
    }
    bool number_float(number_float_t, const string_t& digits) override { return leaf(Kind::Number, digits); }
    bool string(string_t& value) override { return leaf(Kind::String, std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return open(Kind::Object); }
    bool start_array(std::size_t) override { return open(Kind::Array); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override {
        nextKey_ = std::move(name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw JsonError("Malformed JSON at byte " + std::to_string(position));
    }

private:
    JsonValue& add(Kind kind) {
        JsonValue& value = open_.empty() ? root_ : open_.back()->items.emplace_back();
        value.kind = kind;
        value.key = std::exchange(nextKey_, {});
        return value;
    }

    bool leaf(Kind kind, std::string text) {
        add(kind).text = std::move(text);
        return true;
    }

    bool open(Kind kind) {
        if (open_.size() >= JsonValue::maxDepth) throw JsonError("JSON is nested too deeply");
        open_.push_back(&add(kind));
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    JsonValue& root_;
    /// Only the innermost container grows, so the pointers to the outer ones stay valid.
    std::vector<JsonValue*> open_;
    std::string nextKey_;
};
}  // namespace

JsonValue JsonValue::parse(std::string_view json) {
    JsonValue root;
    TreeBuilder builder(root);
    nlohmann::json::sax_parse(json, &builder);
    return root;
}

}  // namespace pellora

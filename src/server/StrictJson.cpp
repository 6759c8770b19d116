/*
 * Turns a request body into a JSON tree in a single pass and throws BadRequest as soon as a rule
 * is broken. The parser feeds its events to a builder that tracks the depth and the keys of the
 * open containers before it hands them on to the library's builder. A separate helper measures
 * text in code points.
 */
#include "server/StrictJson.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pellora::server {

namespace {

using Json = nlohmann::json;

/// Builds the document as the library's own parser does, refusing what that one lets through.
class StrictBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit StrictBuilder(Json& result) : json_sax_dom_parser(result, true) {}

    bool start_object(std::size_t size) {
        enter();
        keys_.emplace_back();
        return json_sax_dom_parser::start_object(size);
    }
    bool end_object() {
        --depth_;
        keys_.pop_back();
        return json_sax_dom_parser::end_object();
    }
    bool start_array(std::size_t size) {
        enter();
        // An array puts nothing in its set, but pushing one lets every closing bracket pop one, so
        // the top set in key() is that of the object being read.
        keys_.emplace_back();
        return json_sax_dom_parser::start_array(size);
    }
    bool end_array() {
        --depth_;
        keys_.pop_back();
        return json_sax_dom_parser::end_array();
    }
    bool key(string_t& name) {
        // Only the innermost set is asked: {"a":{"a":1}} passes, {"a":1,"a":2} does not.
        if (!keys_.back().insert(name).second) throw BadRequest("The body names a field twice");
        return json_sax_dom_parser::key(name);
    }
    bool number_float(number_float_t value, const string_t& text) {
        // The parser never makes NaN, but a number too large for a double comes out as infinity.
        if (!std::isfinite(value)) throw BadRequest("The body holds a number out of range");
        return json_sax_dom_parser::number_float(value, text);
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        throw BadRequest("The body is not JSON in UTF-8");
    }

private:
    void enter() {
        // Thrown before the container is built: level 16 passes, level 17 does not.
        if (++depth_ > deepestNesting) throw BadRequest("The body is nested too deep");
    }

    int depth_ = 0;
    std::vector<std::set<std::string>> keys_;
};

}  // namespace

Json parseStrictObject(std::string_view body) {
    Json result;
    // Must be passed on as a StrictBuilder: the library's methods are not virtual, so through a
    // base pointer the checks would be skipped.
    StrictBuilder builder(result);
    // Strict: nothing may follow the value.
    if (!Json::sax_parse(body, &builder, Json::input_format_t::json, true) || builder.is_errored())
        throw BadRequest("The body is not JSON in UTF-8");
    if (!result.is_object()) throw BadRequest("The body must be one JSON object");
    return result;
}

int codePoints(std::string_view text) {
    int count = 0;
    // Skips continuation bytes, 10xxxxxx: C3 A9 is one code point, counted at C3.
    for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

}  // namespace pellora::server

// Reads a request's body as the server accepts it, and nothing looser.
#pragma once

#include <stdexcept>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace pellora::server {

/// Why a body was refused, in words that quote nothing of it.
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Deepest nesting of objects and arrays that a body may have; the body itself is level 1.
inline constexpr int deepestNesting = 16;

/// One JSON object in UTF-8, without NaN or Infinity, nested at most `deepestNesting` deep, and with no key
/// twice in one object. Throws `BadRequest` otherwise.
nlohmann::json parseStrictObject(std::string_view body);

/// Counts code points; the text must be valid UTF-8, as every parsed text is.
int codePoints(std::string_view text);

}  // namespace pellora::server

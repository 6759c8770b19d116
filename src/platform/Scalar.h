#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace pellora::platform {

/// A single value handed to a service: a filter's operand, an event's parameter.
using Scalar = std::variant<std::int64_t, double, std::string>;

}  // namespace pellora::platform

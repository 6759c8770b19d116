#pragma once

#include <string>

namespace pellora {

/// The innermost calls that led here, one a line, as addresses that `addr2line` turns into names.
std::string callStackText();

}  // namespace pellora

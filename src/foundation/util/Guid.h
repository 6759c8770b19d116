#pragma once

#include <string>

namespace pellora {

/// A random GUID in lower case, like "3f2b8c1e-9d4a-4f60-b1c7-5a0e6d2f8b93". It does not disturb `rng()`.
std::string newGuid();

}  // namespace pellora

/*
 * Holds the throw that following an empty Handle ends in.
 */
#include "engine/core/Owner.h"

#include <stdexcept>

namespace pellora {

void throwEmptyHandle() {
    throw std::logic_error("Followed a handle whose object is gone or was never set");
}

}  // namespace pellora

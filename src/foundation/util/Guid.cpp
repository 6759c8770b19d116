#include "foundation/util/Guid.h"

#include "engine/core/Random.h"

namespace pellora {

std::string newGuid() {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    // The 4 is the version, and 'y' the variant: a digit from 8 to b.
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& c : guid) {
        if (c == 'x') c = hexDigits[decorRng().range(0, 16)];
        if (c == 'y') c = hexDigits[decorRng().range(8, 12)];
    }
    return guid;
}

}  // namespace pellora

#include "engine/core/AppLocal.h"

#include <vector>

namespace pellora {

namespace {
std::vector<void (*)()> destructors;

struct AppOwner : Owner {};
}  // namespace

void detail::atAppEnd(void (*destroy)()) {
    destructors.push_back(destroy);
}

void detail::destroyAppLocals() {
    // A destructor may bring an already destroyed local back; it then joins the end of the list.
    while (!destructors.empty()) {
        const auto destroy = destructors.back();
        destructors.pop_back();
        destroy();
    }
}

const Owner& appOwner() {
    return appLocal<AppOwner>();
}

}  // namespace pellora

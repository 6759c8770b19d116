#include "foundation/util/CallStack.h"

#include <array>
#include <cstdlib>
#include <memory>

#include <execinfo.h>

namespace pellora {

std::string callStackText() {
    std::array<void*, 12> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    const std::unique_ptr<char*, void (*)(void*)> lines(backtrace_symbols(frames.data(), count), std::free);

    std::string text;
    for (int i = 1; lines && i < count; ++i) {
        // Without the folder, which would put the player's account name into a log that they may send us.
        const std::string_view line = lines.get()[i];
        text.append(line.substr(line.rfind('/') + 1)).append("\n");
    }
    return text;
}

}  // namespace pellora

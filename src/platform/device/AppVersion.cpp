// The only file that is compiled with the version, so that a new one rebuilds nothing else.
#include "platform/device/Device.h"

namespace pellora::platform {

std::string_view appVersion() {
    return PELLORA_VERSION;
}

}  // namespace pellora::platform

#pragma once

#include "engine/core/Owner.h"

namespace pellora {

struct AdFreeDialogData {
    Action onPop;
};

}  // namespace pellora

// A level of the adventure mode.
#pragma once

#include "foundation/text/NullableText.h"

namespace pellora {

struct AdventureLevel {
    int Id = 0;
    int Stage = 0;
    int levelNo = 0;
    NullableText LevelDef;
    int status = 0;
};

}  // namespace pellora

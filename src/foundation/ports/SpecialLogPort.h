// Where the profile reports score changes for the developers' log viewer.
#pragma once

#include <string>

#include "engine/core/Port.h"

namespace pellora {

class SpecialLogPort {
public:
    virtual ~SpecialLogPort() = default;
    virtual void AddSpecialLog(const std::string& line) = 0;
};

}  // namespace pellora

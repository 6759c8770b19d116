// When a file of the data folder was last touched.
#pragma once

#include <optional>
#include <string>

#include "engine/time/DateTime.h"

namespace pellora::platform {

/// In UTC, to the second.
struct FileTimes {
    DateTime written;
    /// Only as exact as the file system keeps it.
    DateTime accessed;
};

/// None for a missing file.
std::optional<FileTimes> fileTimes(const std::string& name);

}  // namespace pellora::platform

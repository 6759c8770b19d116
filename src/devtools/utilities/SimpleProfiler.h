// Logs how long named spans take. For the main thread.
#pragma once

#include <string>

namespace pellora::SimpleProfiler {

/// A span of that tag that is still running starts again.
void StartProfile(const std::string& tag);
void StopProfile(const std::string& tag);

}  // namespace pellora::SimpleProfiler

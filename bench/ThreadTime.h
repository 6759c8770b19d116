#pragma once

#include <ctime>

namespace pellora {

/// The processor time that this thread has used, which a busy machine distorts less than the clock.
inline double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace pellora

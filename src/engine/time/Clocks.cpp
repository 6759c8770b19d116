/*
 * Steps game and real time by a fixed amount per `advance`, and serves the wall date from the
 * system or from a virtual tick count once one is set.
 */
#include "engine/time/Clocks.h"

#include <chrono>
#include <ctime>

#include "engine/core/AppLocal.h"

namespace pellora {

DateTime Clocks::utcNow() const {
    // Read once, so that the value tested is the value returned.
    if (const std::int64_t ticks = virtualTicks_; ticks != systemDate) return {ticks};
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::unixEpoch() + TimeSpan{sinceEpoch.count() / 100};
}

DateTime Clocks::now() const {
    const DateTime utc = utcNow();
    if (virtualTicks_ != systemDate) return utc;
    const std::time_t seconds = (utc - DateTime::unixEpoch()).ticks / TimeSpan::ticksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // `tm_gmtoff` is in seconds east of UTC, daylight saving included: 7200 for two hours ahead.
    return utc + TimeSpan{local.tm_gmtoff * TimeSpan::ticksPerSecond};
}

void Clocks::advance() {
    ++frame_;
    gameTime_ += frameSeconds * timeScale;
    realTime_ += frameSeconds;
    // Ticks are whole, so a frame adds 166,667.
    if (virtualTicks_ != systemDate) virtualTicks_ = utcNow().addSeconds(frameSeconds).ticks;
}

Clocks& clocks() {
    return appLocal<Clocks>();
}

}  // namespace pellora

// The counters of one play session. They are never stored.
#pragma once

#include "engine/time/DateTime.h"

namespace pellora {

struct UserSession {
    /// When it started, in local time.
    DateTime sDt;
    /// Seconds of play, added at each game reset.
    int playTime = 0;
    /// Game resets.
    int level = 0;
    /// Banners shown, interstitials closed and rewarded videos watched to the end.
    int bnrShow = 0;
    int intShow = 0;
    int rvShow = 0;
};

}  // namespace pellora

// The store's own dialog for rating the app without leaving it.
#pragma once

#include "engine/core/Port.h"
#include "platform/Answer.h"

namespace pellora::platform {

/// The store's leave to show its dialog once.
struct ReviewInfo {
    std::string token;
};

class Review {
public:
    virtual ~Review() = default;

    virtual void requestInfo(Lifetime owner, OnAnswer<ReviewInfo> then) = 0;
    /// The dialog takes the focus. The answer does not tell whether the player gave a rating.
    virtual void launch(ReviewInfo info, Lifetime owner, OnOutcome then) = 0;
};

/// Answers as a device without a store account does: both requests fail.
inline Review& review() {
    return port<Review>();
}

}  // namespace pellora::platform

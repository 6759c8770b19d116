#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "platform/store/Review.h"

namespace pellora {

/// Runs the store's own review dialog, and falls back on the store page when that does not come up.
/// The desktop has no such dialog, so its scenes hold none of these.
class InAppReviewAndroid : public Component {
public:
    /// The one made last.
    static inline Handle<InAppReviewAndroid> instance;

    /// Asks the store, once, for leave to show the dialog.
    void initFlow();
    /// Does nothing without that leave.
    void showNativeDialog();

private:
    void onCreate() override { instance = this; }
    void onFocus(bool focused) override;

    std::optional<platform::ReviewInfo> reviewInfo;
    bool requestSend = false;
    /// The dialog took the focus, or failed.
    bool isDialogShown = false;
    bool isWaitingForDialog = false;
};

}  // namespace pellora

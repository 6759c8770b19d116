// Push messages as files that somebody drops into the data folder's `inbox/`.
#pragma once

#include "engine/time/Sequence.h"
#include "platform/push/Push.h"

namespace pellora::platform {

class InboxPush final : public Push, public Owner {
public:
    /// A desktop asks for no permission, so it is always given.
    void requestPermission(Lifetime owner, OnOutcome then) override;
    void start() override;

private:
    Sequence watchInbox();
    void deliver(const std::string& file);

    SequenceHandle watching_;
};

}  // namespace pellora::platform

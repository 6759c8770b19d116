// The gift that the support staff can leave for one player.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace pellora {

struct UserDataRestoreDef;

struct GiftMessage {
    std::string title;
    std::string text;
};

GiftMessage describeGift(const UserDataRestoreDef& gift);

/// Sits on the gift's button, which shows only while a gift is waiting.
class GiftManager : public Component {
public:
    /// Hides the button and looks for a gift.
    void init();
    void onBtnGiftClick();
};

}  // namespace pellora

// An entry for a list of the players ranked around this one. No screen shows such a list at present.
#pragma once

#include <string>

#include "engine/gfx/Image.h"

namespace pellora {

class UserRankLBComponent : public Component {
public:
    Handle<Image> userImage;

    /// With `isSocial`, `url` is a user id of the social network. An earlier download is no longer shown.
    void GetUserImage(const std::string& url, bool isSocial);

private:
    Scope download;
};

}  // namespace pellora

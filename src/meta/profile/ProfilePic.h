// Shows a player's picture from the web. No screen uses it at present.
#pragma once

#include <optional>
#include <string>

#include "engine/gfx/Image.h"

namespace pellora {

class ProfilePic : public Component {
public:
    Handle<Image> profileImageRef;
    /// Keeps a copy of each loaded picture in the picture folder.
    bool saveProfilePicInPersistant = false;

    void Init(const Sprite& sprite);
    /// Takes a web address, or a path of the social network: "/ID/picture?...".
    void Init(const std::string& url);
    const std::string& URL() const { return userImageUrl; }

    /// Where a copy is kept; none when the address gives no safe name.
    static std::optional<std::string> GetFileName(const std::string& url);

private:
    std::string userImageUrl;
    Scope download;
};

}  // namespace pellora

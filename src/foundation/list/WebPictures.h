// Players' pictures from the web. Those of the social network are kept in the data folder.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Owner.h"
#include "engine/gfx/Sprite.h"

namespace pellora {

inline constexpr const char* pictureFolder = "Images";

/// The text between the first `firstToken` and the next `lastToken`; empty if either is missing.
std::string GetMiddleString(std::string_view input, std::string_view firstToken, std::string_view lastToken);

/// "Images/ID.jpg". The id may come from another player, so only one of letters, digits, "_" and "-" names a
/// file.
std::optional<std::string> pictureFileOf(std::string_view id);

/// The file for a picture of the social network; none for any other address.
std::optional<std::string> pictureCacheName(std::string_view url);

struct PictureSource {
    std::string url;
    /// A picture in this file is used in place of the address.
    std::optional<std::string> cacheName;
    /// Whether a download is written to that file.
    bool keep = true;
    /// A shorter download is ignored.
    size_t minBytes = 0;
};

/// Hands over the picture on a later frame, if `owner` is still there. A failure only logs a warning.
void loadPicture(PictureSource source, Lifetime owner, std::function<void(Sprite)> loaded);
/// The same, keeping the pictures of the social network and no others.
void loadWebPicture(const std::string& url, Lifetime owner, std::function<void(Sprite)> loaded);

}  // namespace pellora

// Hands a text, or a picture with a text, to the share sheet.
#pragma once

#include <filesystem>
#include <string>

namespace pellora {

class NativeShareOlder {
public:
    /// The product's link is added to the text. Nothing tells whether the player sent it.
    static void imageShare(const std::string& shareText, const std::filesystem::path& imagePath,
                           const std::string& url = {}, const std::string& subject = {});
    static void textShare(const std::string& shareText, const std::string& subject);
};

/// `text`, then the product's link on a line of its own.
std::string withProductLink(const std::string& text);

}  // namespace pellora

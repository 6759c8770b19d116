/*
 * Both calls fill one request for the platform's share sheet, but only the picture's text passes
 * through withProductLink.
 */
#include "foundation/share/NativeShareOlder.h"

#include "platform/Settings.h"
#include "platform/device/Share.h"

namespace pellora {

void NativeShareOlder::imageShare(const std::string& shareText, const std::filesystem::path& imagePath,
                                  const std::string& /*url*/, const std::string& /*subject*/) {
    platform::share().send({.title = "Pellora", .text = withProductLink(shareText), .file = imagePath});
}

// The text goes out exactly as given, so a caller who wants the link in it adds it beforehand.
void NativeShareOlder::textShare(const std::string& shareText, const std::string& subject) {
    platform::share().send({.subject = subject, .text = shareText});
}

std::string withProductLink(const std::string& text) {
    return text + "\n" + platform::settings().productUrl;
}

}  // namespace pellora

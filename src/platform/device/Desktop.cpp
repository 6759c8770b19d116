#include "platform/device/Desktop.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "platform/Notices.h"
#include "platform/Platform.h"
#include "platform/net/Url.h"
#include "platform/storage/EventLog.h"

namespace pellora::platform {

namespace {

bool onDesktop() {
    return !options().scripted && SDL_WasInit(SDL_INIT_VIDEO);
}

std::string shareNotice(const ShareItem& item) {
    std::string copied = "Copied to the clipboard, ready to paste.";
    if (item.file.empty()) return copied;
    const std::string where = "The file to share is " + item.file.string();
    return item.text.empty() ? where : copied + "\n" + where;
}

}  // namespace

void DesktopOpener::open(const std::string& link) {
    if (link.empty()) return notices().raise("No address is set for this.");
    // A path or an option must not reach the desktop's opener, which SDL runs without a shell.
    if (isLink(link)) {
        eventLog().record("opener", "open", {{"url", link}});
        if (!onDesktop() || SDL_OpenURL(link.c_str()) == 0) return;
    }
    notices().raise("This link cannot be opened.");
}

void DesktopClipboard::setText(const std::string& text) {
    lastSet_ = text;
    if (onDesktop()) SDL_SetClipboardText(text.c_str());
}

std::string DesktopClipboard::text() const {
    if (!onDesktop()) return lastSet_;
    const std::unique_ptr<char, void (*)(void*)> held(SDL_GetClipboardText(), SDL_free);
    return held ? held.get() : "";
}

void DesktopShare::send(const ShareItem& item) {
    eventLog().record("share", item.file.empty() ? "text" : "file",
                      {{"title", item.title},
                       {"subject", item.subject},
                       {"text", item.text},
                       {"file", item.file.string()}});
    if (!item.text.empty()) clipboard().setText(item.text);
    notices().raise(shareNotice(item));
}

}  // namespace pellora::platform

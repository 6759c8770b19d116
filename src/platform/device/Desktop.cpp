/*
 * Opens links, uses the clipboard and shares items on a desktop through SDL, and tells the player
 * the outcome in notices. onDesktop() decides whether the system is touched at all: in a scripted
 * run or without SDL video, links are only recorded and the clipboard lives in memory. Sharing
 * copies the text through the clipboard port and names the place of a file that is already saved.
 */
#include "platform/device/Desktop.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/Notices.h"
#include "platform/Platform.h"
#include "platform/net/Url.h"
#include "platform/storage/EventLog.h"

namespace pellora::platform {

namespace {

bool onDesktop() {
    return !options().scripted && SDL_WasInit(SDL_INIT_VIDEO);
}

/// The data folder as a player would type it, or nothing when it lies outside their home.
std::string homeFolderName(const std::filesystem::path& folder) {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    // Compares the paths as text, without touching the disk. With the home /home/player,
    // /home/player/games becomes ~/games, while /srv/games would begin with ".." and gives
    // nothing.
    const std::filesystem::path inHome = folder.lexically_relative(home);
    if (inHome.empty() || *inHome.begin() == "..") return {};
    return (std::filesystem::path("~") / inHome).string();
}

/// Where the file went, in words: its name and the folder that keeps the game.
std::string savedFileNotice(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    const bool isPicture = extension == ".jpg" || extension == ".png";
    std::string where = "in the game's folder";
    // Only a file directly in the data folder is described as being in the game's folder; for
    // others the name of the parent folder is given.
    if (file.parent_path() != options().dataDir) {
        where = "in the folder " + file.parent_path().filename().string();
    } else if (const std::string home = homeFolderName(file.parent_path()); !home.empty()) {
        where += ", " + home;
    }
    return fmt::format("{} is saved as {} {}.", isPicture ? "The picture" : "The file",
                       file.filename().string(), where);
}

/// SDL hands links to the desktop's opener without telling whether it exists, so that is looked up first.
bool hasLinkOpener() {
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    while (!folders.empty()) {
        const std::string_view folder = folders.substr(0, folders.find(':'));
        // Takes off the folder and the colon after it; min() covers the last folder, which has no
        // colon. "/a::/b" yields "/a", "" and "/b", and the empty one stands for the current
        // directory.
        folders.remove_prefix(std::min(folders.size(), folder.size() + 1));
        const std::filesystem::path opener =
            std::filesystem::path(folder.empty() ? "." : folder) / "xdg-open";
        if (::access(opener.c_str(), X_OK) == 0) return true;
    }
    return false;
}

std::string noOpenerNotice(const std::string& link) {
    return link.starts_with("mailto:") ? "No mail program could be opened." : "No browser could be opened.";
}

std::string shareNotice(const ShareItem& item) {
    std::string copied = "Copied to the clipboard, ready to paste.";
    if (item.file.empty()) return copied;
    const std::string where = savedFileNotice(item.file);
    return item.text.empty() ? where : copied + "\n" + where;
}

}  // namespace

bool DesktopOpener::open(const std::string& link) {
    if (link.empty()) {
        notices().raise("No address is set for this.");
        return false;
    }
    // A path or an option must not reach the desktop's opener, which SDL runs without a shell.
    if (isLink(link)) {
        // Recorded before the desktop is consulted, so a scripted run leaves the same trace, and
        // then reports success without opening anything.
        eventLog().record("opener", "open", {{"url", link}});
        if (!onDesktop()) return true;
        if (!hasLinkOpener()) {
            notices().raise(noOpenerNotice(link));
            return false;
        }
        // SDL returns 0 on success. A failure falls through to the same notice as a text that is
        // not a link.
        if (SDL_OpenURL(link.c_str()) == 0) return true;
    }
    notices().raise("This link cannot be opened.");
    return false;
}

void DesktopClipboard::setText(const std::string& text) {
    // Kept even on a desktop, though text() reads it only without one.
    lastSet_ = text;
    if (onDesktop()) SDL_SetClipboardText(text.c_str());
}

std::string DesktopClipboard::text() const {
    if (!onDesktop()) return lastSet_;
    // SDL allocates this text and wants it back through SDL_free. The returned string is copied
    // from it before the pointer lets go.
    const std::unique_ptr<char, void (*)(void*)> held(SDL_GetClipboardText(), SDL_free);
    return held ? held.get() : "";
}

void DesktopShare::send(const ShareItem& item) {
    eventLog().record("share", item.file.empty() ? "text" : "file",
                      {{"title", item.title},
                       {"subject", item.subject},
                       {"text", item.text},
                       {"file", item.file.string()}});
    // A share without text leaves the clipboard as the player had it.
    if (!item.text.empty()) clipboard().setText(item.text);
    notices().raise(shareNotice(item));
}

}  // namespace pellora::platform

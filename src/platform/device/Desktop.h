// Links, the clipboard and sharing on a desktop. A scripted run reaches no other program: its links are
// only logged, and its clipboard is its own.
#pragma once

#include "platform/device/Clipboard.h"
#include "platform/device/Opener.h"
#include "platform/device/Share.h"

namespace pellora::platform {

class DesktopOpener : public Opener {
public:
    bool open(const std::string& link) override;
};

class DesktopClipboard : public Clipboard {
public:
    void setText(const std::string& text) override;
    std::string text() const override;

private:
    std::string lastSet_;
};

/// A desktop has no share sheet: the text goes to the clipboard, and a notice says so and where the file is.
class DesktopShare : public Share {
public:
    void send(const ShareItem& item) override;
};

}  // namespace pellora::platform

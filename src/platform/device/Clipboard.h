// The system's clipboard.
#pragma once

#include <string>

#include "engine/core/Port.h"

namespace pellora::platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual void setText(const std::string& text) = 0;
    // DesktopClipboard returns the text last set through it when no desktop is in use.
    virtual std::string text() const = 0;
};

inline Clipboard& clipboard() {
    return port<Clipboard>();
}

}  // namespace pellora::platform

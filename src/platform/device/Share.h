// The share sheet: passes a text, a file or both on to whatever the player chooses.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Port.h"

namespace pellora::platform {

struct ShareItem {
    std::string title;
    std::string subject;
    std::string text;
    /// From `files().path(name)`; empty for none.
    std::filesystem::path file;
};

class Share {
public:
    virtual ~Share() = default;

    virtual void send(const ShareItem& item) = 0;
};

inline Share& share() {
    return port<Share>();
}

}  // namespace pellora::platform

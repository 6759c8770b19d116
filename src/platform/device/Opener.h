// Hands links to the browser, the mail program or another app.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Port.h"

namespace pellora::platform {

class Opener {
public:
    virtual ~Opener() = default;

    /// An empty link, as from a setting that is not set, gives the player a notice instead.
    /// True when the link was handed on.
    virtual bool open(const std::string& link) = 0;

    /// Opens a "mailto:" link with the subject and body escaped. An empty address counts as an empty link.
    bool mail(std::string_view address, std::string_view subject, std::string_view body);
};

inline Opener& opener() {
    return port<Opener>();
}

}  // namespace pellora::platform

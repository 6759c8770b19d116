#pragma once

#include <optional>
#include <set>

#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"

namespace pellora {

/// Opens the maker's page on a social network: in that network's app, or on the web if no app takes over.
class SocialPages : public Component {
public:
    enum class AppType { Fb, Instagram, Twitter };

    void open(AppType app);

private:
    void onPause(bool paused) override;
    Sequence tryAppThenWeb(AppType app);

    /// The app being opened, until the game is next paused.
    std::optional<AppType> currentApp;
    /// The apps that paused the game as they opened.
    std::set<AppType> leftFor_;
};

}  // namespace pellora

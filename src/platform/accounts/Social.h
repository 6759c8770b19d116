// The player's account on the social network.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Port.h"
#include "platform/Answer.h"

namespace pellora::platform {

class Social {
public:
    /// The top-level fields of a reply, as texts.
    using Reply = std::map<std::string, std::string>;

    virtual ~Social() = default;

    /// The name under which attribution knows the network.
    virtual std::string networkName() const = 0;

    /// `isInitialized` tells in `then` whether it worked.
    virtual void initialize(Lifetime owner, Action then) = 0;
    virtual bool isInitialized() const = 0;
    /// Tells the network that the app is in use.
    virtual void activateApp() = 0;

    virtual void logIn(std::vector<std::string> readPermissions, Lifetime owner, OnOutcome then) = 0;
    virtual void logOut() = 0;
    /// Empty while nobody is logged in.
    virtual std::string userId() const = 0;
    bool isLoggedIn() const { return !userId().empty(); }

    /// A GET of the network's API for the logged-in user, such as "me?fields=name".
    virtual void get(std::string path, Lifetime owner, OnAnswer<Reply> then) = 0;

    /// False when the network's own screens cover the game, true when they have gone.
    Event<bool> gameShown;
};

/// Answers as a device without an account does: it initialises, and nobody can log in.
inline Social& social() {
    return port<Social>();
}

}  // namespace pellora::platform

// Starts the platform. Each service is an interface with an accessor beside it (`prefs()`, `http()`...); a
// test replaces a driver with `connectPort<Http, FakeHttp>()`.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace pellora::platform {

struct Options {
    /// Empty means `$XDG_DATA_HOME/pellora`. It is created if it is missing.
    std::filesystem::path dataDir;
    /// A run without a player: it leaves the desktop's programs, clipboard and game pad alone.
    bool scripted = false;
};

/// Why the game cannot start, as one line for the player.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Call it once, straight after making the `Engine`: the services then outlast every node and every later
/// app-local, and finish their writing when the engine ends. Bad settings, an unwritable folder or another
/// copy of the game on the same folder throw `StartError`, with nothing in the folder changed; so does a file
/// of the folder that the player may not read. Then it removes what writes cut short left behind.
void open(const Options& options);

/// What `open` was given, with `dataDir` filled in and absolute.
const Options& options();

}  // namespace pellora::platform

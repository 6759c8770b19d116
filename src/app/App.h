#pragma once

#include <filesystem>

#include "engine/Engine.h"

namespace pellora {

struct AppOptions {
    /// Empty is the player's usual data folder.
    std::filesystem::path dataDir;
    EngineOptions engine;
    /// A run without a player: no sound device, and no browser, mail program or clipboard of the desktop.
    bool scripted = false;
};

/// The whole game, wired together and standing on its splash. Whoever makes it steps its engine.
class App {
public:
    /// Throws `platform::StartError` when the data folder or its settings cannot be used.
    explicit App(const AppOptions& options);

    Engine& engine() { return engine_; }

private:
    Engine engine_;
};

}  // namespace pellora

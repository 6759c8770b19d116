// The base of every test that needs the platform: an engine with a data folder of its own.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "platform/Notices.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/device/Device.h"
#include "platform/storage/FileEventLog.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace pellora {

/// The platform is open and scripted, on an English device in the US. To change a setting or a fact for the
/// running app, assign to `platform::settings()` or `platform::device()`.
class PlatformTest : public EngineTest {
protected:
    PlatformTest() { openPlatform(); }
    ~PlatformTest() override { stopEngine(); }

    /// Ends the app and starts it again on the same data folder. Ports must be connected anew.
    void restart(const EngineOptions& options = repeatableEngine()) {
        restartEngine(options);
        openPlatform();
    }

    const std::filesystem::path& dataDir() const { return folder_.path(); }

    /// Puts a file into the data folder behind the app's back.
    void writeDataFile(const std::string& name, std::string_view content) const {
        std::filesystem::create_directories((dataDir() / name).parent_path());
        std::ofstream(dataDir() / name, std::ios::binary) << content;
    }

    /// Read at the next `restart`.
    void writeSettings(const nlohmann::json& settings) const {
        writeDataFile("settings.json", settings.dump());
    }

    /// The event log's lines so far, each with "service", "name" and "params". An empty filter takes all.
    static std::vector<nlohmann::json> events(const std::string& service = "", const std::string& name = "") {
        std::vector<nlohmann::json> found;
        const std::string log = platform::files().read(platform::FileEventLog::fileName).value_or("");
        for (const std::string& line : split(log, '\n')) {
            if (line.empty()) continue;
            nlohmann::json event = nlohmann::json::parse(line);
            if ((service.empty() || event["service"] == service) && (name.empty() || event["name"] == name)) {
                found.push_back(std::move(event));
            }
        }
        return found;
    }

    static std::vector<std::string> eventNames(const std::string& service) {
        std::vector<std::string> names;
        for (const nlohmann::json& event : events(service)) names.push_back(event["name"]);
        return names;
    }

    /// The notices that the player was given, oldest first.
    std::vector<std::string> shownNotices;

private:
    void openPlatform() {
        platform::open({.dataDir = dataDir(), .scripted = true});
        platform::device().language = "English";
        platform::device().countryCode = "US";
        platform::notices().add(appOwner(),
                                [this](const std::string& text) { shownNotices.push_back(text); });
    }

    TempFolder folder_;
};

}  // namespace pellora

#include "platform/Platform.h"

#include <optional>

#include <fmt/core.h>

#include "engine/core/Port.h"
#include "platform/OutsideServices.h"
#include "platform/Settings.h"
#include "platform/device/Desktop.h"
#include "platform/device/Device.h"
#include "platform/device/PadHaptics.h"
#include "platform/net/CurlHttp.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DiskFiles.h"
#include "platform/storage/FileEventLog.h"
#include "platform/storage/Sqlite.h"
#include "platform/storage/SqlitePreferences.h"

namespace pellora::platform {

namespace {

struct Opened {
    Options options;
    std::optional<DataFolder> folder;
};

/// Settings are a few lines of text.
constexpr std::uintmax_t largestSettings = std::uintmax_t{1} << 20;

Settings loadSettings(const std::filesystem::path& file) {
    const FileContent content = loadFile(file, largestSettings);
    try {
        switch (content.status) {
            case FileContent::Status::Missing: return {};
            case FileContent::Status::Read: return parseSettings(content.bytes);
            case FileContent::Status::Refused: throw StartError("it cannot be read: " + content.reason);
            case FileContent::Status::Unfit: throw StartError(content.reason);
        }
    } catch (const StartError& fault) {
        throw StartError(fmt::format("Bad settings in {}: {}", file.string(), fault.what()));
    }
    return {};
}

void openPreferences(const std::filesystem::path& file) {
    try {
        connectPort<Preferences, SqlitePreferences>(file);
    } catch (const SqliteError& error) {
        // Playing on without them would make a new player of an old one. SQLite calls a full disk an I/O
        // error.
        const std::string reason =
            error.trouble == WriteTrouble::DiskFull ? "the disk is full" : error.what();
        const std::filesystem::path& culprit = error.companion.empty() ? file : error.companion;
        throw StartError(fmt::format("Cannot open {}: {}", culprit.string(), reason));
    }
}

}  // namespace

// App-locals end newest first, so each service is made after those that it uses, and the folder stays
// locked until the last write is done.
void open(const Options& options) {
    auto& opened = appLocal<Opened>();
    const DataFolder& folder = opened.folder.emplace(options.dataDir);
    opened.options = {.dataDir = folder.path(), .scripted = options.scripted};
    settings() = loadSettings(folder.path() / "settings.json");
    folder.requireWritable();
    folder.requireReadable();
    folder.removeLeftovers();

    device() = describeDevice(options.scripted);
    connectPort<Files, DiskFiles>(folder.path());
    connectPort<EventLog, FileEventLog>();
    openPreferences(folder.path() / "preferences.db");
    connectPort<Http, CurlHttp>();
    connectPort<Clipboard, DesktopClipboard>();
    connectPort<Opener, DesktopOpener>();
    connectPort<Share, DesktopShare>();
    connectPort<Haptics, PadHaptics>();
    connectOutsideServices();
}

const Options& options() {
    return appLocal<Opened>().options;
}

}  // namespace pellora::platform

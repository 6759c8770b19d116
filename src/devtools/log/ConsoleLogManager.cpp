/*
 * Turns each log message into a record with a head and a terminator, and appends it to a file and
 * to a string in memory. The readers copy the string or take a given text, pick records by head or
 * content, and only then swap the marks for line breaks and colour tags. `onEnable` readies the
 * files before it starts the listener that feeds `capture`. The special lines are kept apart from
 * the records and never reach the file.
 */
#include "devtools/log/ConsoleLogManager.h"

#include <array>
#include <functional>

#include "engine/core/Strings.h"
#include "foundation/util/CallStack.h"
#include "platform/storage/Files.h"

namespace pellora {

namespace {
constexpr const char* currentFile = "ConsoleLogs.txt";
constexpr const char* previousFile = "PreviouseConsoleLogs.txt";
constexpr std::string_view terminator = "|?";
constexpr std::size_t maxSpecialLines = 20;

struct RecordType {
    /// What a record of this type begins with, and what the viewer shows in its place.
    std::string_view head;
    std::string_view tags;
};

/// In the order of `LogLevel`.
constexpr std::array<RecordType, 4> recordTypes{{
    {"Log#&", R"(<color="purple">-> <color="white">)"},
    {"Warning#&", R"(<color="purple">->  <color="yellow">)"},
    {"Error#&", R"(<color="purple">-> <color="red">)"},
    {"Exception#&", R"(<color="purple">-> <color="orange">)"},
}};

// The level is the index into the table, so both must keep the same order; `at` throws for a level
// beyond it.
std::string_view headOf(LogLevel type) {
    return recordTypes.at(static_cast<std::size_t>(type)).head;
}

// Run this after any filtering: it replaces the terminators and heads by which records are told
// apart.
std::string forDisplay(std::string_view records) {
    std::string text = replaceAll(records, terminator, "\n");
    for (const RecordType& type : recordTypes) text = replaceAll(text, type.head, type.tags);
    return text;
}

// Keeping errors in "Log#&a|?Error#&b|?" leaves "Error#&b|?", which is then made ready for
// display. `keep` sees a record without its terminator.
std::string selection(std::string_view records, const std::function<bool(std::string_view)>& keep) {
    std::string kept;
    while (!records.empty()) {
        const std::string_view record = records.substr(0, records.find(terminator));
        if (keep(record)) kept.append(record).append(terminator);
        // A last record without a terminator is shorter than the step asked for, and
        // `remove_prefix` must not go past the end: with 5 characters left, 7 are asked for and 5
        // removed.
        records.remove_prefix(std::min(records.size(), record.size() + terminator.size()));
    }
    return forDisplay(kept);
}
}  // namespace

void ConsoleLogManager::onEnable() {
    // Another instance would move the files a second time and capture each message twice.
    if (existing() != this) return;
    currentFileName = platform::files().path(currentFile);
    previousFileName = platform::files().path(previousFile);
    startNewFile();
    const bool hasFile = fileStream.is_open();
    listener_.emplace([this](LogLevel type, std::string_view message) { capture(type, message); });
    // Logged once the listener is in place, so that the warning itself is among the records in
    // memory.
    if (!hasFile) logWarning("Cannot start {}; the log is kept in memory only", currentFile);
}

void ConsoleLogManager::startNewFile() {
    // Closes a file still open from an earlier enabling before it is renamed.
    fileStream = {};
    std::error_code error;
    // The calls that take `error` report failure through it instead of throwing; there may be no
    // previous file to remove.
    std::filesystem::remove(previousFileName, error);
    if (std::filesystem::exists(currentFileName, error)) {
        std::filesystem::rename(currentFileName, previousFileName, error);
        // Opening it now would wipe the last run's records.
        if (error) return;
    }
    fileStream.open(currentFileName, std::ios::binary);
}

void ConsoleLogManager::capture(LogLevel type, std::string_view message) {
    const std::string stack = type == LogLevel::Info ? "" : "\n" + callStackText();
    const std::string record = fmt::format("{}{}{}{}", headOf(type), message, stack, terminator);
    // Not through the writer thread: the last records before a crash are the ones that matter.
    fileStream << record << std::flush;
    // `recordsOr` copies under the same lock, so a reader gets whole records only.
    const std::lock_guard lock(mutex_);
    logStringBuilder += record;
}

void ConsoleLogManager::AddSpecialLog(const std::string& text) {
    specialLogsData.push_front("SPLog:" + text);
    // The newest line is in front, so the 21st pushes out the oldest at the back.
    if (specialLogsData.size() > maxSpecialLines) specialLogsData.pop_back();
}

std::string ConsoleLogManager::GetSpecialLog() const {
    std::string lines;
    for (const std::string& line : specialLogsData) lines.append(line).append("\n");
    return lines;
}

// Returns a copy, so that the slow formatting runs without the lock and does not hold up threads
// that log.
std::string ConsoleLogManager::recordsOr(std::string_view text) const {
    if (!text.empty()) return std::string(text);
    const std::lock_guard lock(mutex_);
    return logStringBuilder;
}

std::string ConsoleLogManager::GetFormatedText(std::string_view text) const {
    return forDisplay(recordsOr(text));
}

std::string ConsoleLogManager::GetFormatedText(LogLevel type) const {
    return selection(recordsOr({}),
                     [type](std::string_view record) { return record.starts_with(headOf(type)); });
}

std::string ConsoleLogManager::GetFormatedError(std::string_view text) const {
    return selection(recordsOr(text), [](std::string_view record) {
        return record.starts_with(headOf(LogLevel::Error)) || record.starts_with(headOf(LogLevel::Exception));
    });
}

// Searches the raw record, so the head and the call stack count too: "Warning" finds all warnings.
// An empty key keeps every record.
std::string ConsoleLogManager::GetFormatedSearch(std::string_view key) const {
    return selection(recordsOr({}),
                     [key](std::string_view record) { return record.find(key) != std::string_view::npos; });
}

std::string ConsoleLogManager::GetPreviouseLog() const {
    // Not through `GetFormatedText`, which would answer an empty previous log with this run's
    // records.
    return forDisplay(platform::files().read(previousFile).value_or(""));
}

}  // namespace pellora

/*
 * Sends each message to standard error if echo is on, and then to the registered listeners, one
 * message at a time under a mutex. Exceptions caught by guarded() come back through the same path,
 * including those thrown by listeners.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace pellora {

namespace {
std::atomic<bool> logEnabled = true;
std::atomic<bool> logEcho = false;
std::atomic<int> caughtExceptions = 0;

// Recursive, because a listener may log, or create another listener, on the thread that already
// holds the lock.
std::recursive_mutex listenersMutex;
std::vector<LogListener*> listeners;
// Guarded by the mutex, so only a listener's own nested message can find it true.
bool callingListeners = false;

void echo(LogLevel level, std::string_view text) {
    // Indexed by the value of LogLevel, so the order must match that enum.
    constexpr const char* prefixes[] = {"", "warning: ", "error: ", "exception: "};
    fmt::print(stderr, "{}{}\n", prefixes[static_cast<int>(level)], text);
}

std::string describeCurrentException() {
    try {
        // Throws the current exception again to learn its type. With none being handled, this
        // would end the program.
        throw;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

void logMessage(LogLevel level, std::string_view text) {
    if (!logEnabled) return;
    if (logEcho) echo(level, text);

    const std::lock_guard lock(listenersMutex);
    if (callingListeners) return;
    callingListeners = true;
    // The index and size are read afresh each round, since a callback may add a listener and move
    // the vector's storage. If a callback throws, its report returns early at the flag above, so
    // it cannot loop.
    for (size_t i = 0; i < listeners.size(); ++i) guarded([&] { listeners[i]->callback_(level, text); });
    callingListeners = false;
}

void setLogEnabled(bool enabled) {
    logEnabled = enabled;
}

bool isLogEnabled() {
    return logEnabled;
}

void setLogEcho(bool echo) {
    logEcho = echo;
}

LogListener::LogListener(Callback callback) : callback_(std::move(callback)) {
    const std::lock_guard lock(listenersMutex);
    listeners.push_back(this);
}

// Waits while another thread is delivering a message, so the callback is not destroyed in the
// middle of a call.
LogListener::~LogListener() {
    const std::lock_guard lock(listenersMutex);
    std::erase(listeners, this);
}

void reportCaughtException() {
    ++caughtExceptions;
    const std::string text = describeCurrentException();
    // A fault is worth a line on the terminal even for a player whose log is off.
    if (!logEnabled || !logEcho) echo(LogLevel::Exception, text);
    logMessage(LogLevel::Exception, text);
}

int caughtExceptionCount() {
    return caughtExceptions;
}

}  // namespace pellora

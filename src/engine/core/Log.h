// The engine log: levels, an off switch and listeners. Safe to use from any thread.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace pellora {

enum class LogLevel { Info, Warning, Error, Exception };

void logMessage(LogLevel level, std::string_view text);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logMessage(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logMessage(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logMessage(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// While the log is off, messages reach neither the terminal nor the listeners. Each app starts with it on.
void setLogEnabled(bool enabled);
bool isLogEnabled();

/// Whether messages are also printed to standard error.
void setLogEcho(bool echo);

/// Hears every message for as long as it exists, on the thread that logs it, one message at a time.
/// What a listener logs itself is not passed to the listeners.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    friend void logMessage(LogLevel, std::string_view);
    Callback callback_;
};

/// Logs and counts the exception being handled. Call it only inside a catch block.
void reportCaughtException();

/// Exceptions that ended a hook, handler, tween, sequence or job in this process, with the log on or off.
int caughtExceptionCount();

/// Runs `call`; an exception is reported and ends only that call.
template <class Call>
void guarded(Call&& call) {
    try {
        call();
    } catch (...) {
        reportCaughtException();
    }
}

}  // namespace pellora

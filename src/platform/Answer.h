// How the outside services answer: later, on the main thread, and only while the asking owner is there.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Dispatcher.h"

namespace pellora::platform {

struct Outcome {
    /// Why the request failed, fit for the log. None when it succeeded.
    std::optional<std::string> error;

    bool ok() const { return !error; }
};

/// An outcome with what was asked for. After a failure `value` is empty.
template <class Value>
struct Answer : Outcome {
    Value value{};

    static Answer success(Value value) { return {{}, std::move(value)}; }
    static Answer failure(std::string error) { return {{std::move(error)}, {}}; }
};

/// These two may be empty when the caller does not care.
using OnOutcome = std::function<void(const Outcome&)>;
template <class Value>
using OnAnswer = std::function<void(const Answer<Value>&)>;

inline constexpr const char* offlineError = "The device is offline";

/// For a driver that knows its answer at once.
template <class Result>
void answerLater(Lifetime owner, std::function<void(const Result&)> then,
                 std::type_identity_t<Result> result) {
    if (then)
        dispatcher().post(std::move(owner),
                          [then = std::move(then), result = std::move(result)] { then(result); });
}

}  // namespace pellora::platform

// How the outside services answer: later, on the main thread, and only while the asking owner is there.
#pragma once

#include <functional>
#include <optional>
#include <string>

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

}  // namespace pellora::platform

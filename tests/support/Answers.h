// Waiting for an outside service in a test.
#pragma once

#include <optional>

#include "engine/core/AppLocal.h"
#include "platform/Answer.h"
#include "support/EngineTest.h"

namespace pellora {

/// Calls `(service.*request)(arguments..., owner, then)` and runs frames until the answer comes. It fails the
/// test if that comes inside the call, or twice.
template <class Result, class Service, class Request, class... Arguments>
Result answerTo(Service& service, Request request, Arguments... arguments) {
    const Scope waiting;
    std::optional<Result> answer;
    (service.*request)(std::move(arguments)..., waiting, [&](const Result& result) {
        EXPECT_FALSE(answer) << "Answered twice";
        answer = result;
    });
    EXPECT_FALSE(answer) << "Answered inside the call";
    EXPECT_TRUE(runUntil([&] { return answer.has_value(); }));
    return answer.value();
}

}  // namespace pellora

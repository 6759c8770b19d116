/*
 * Polls the `inbox` folder and raises each JSON object it finds there as a message. `start` keeps
 * one sequence running, which raises the token once the device is reachable and then looks for
 * files every two seconds, skipping a round while the device is offline.
 */
#include "platform/push/InboxPush.h"

#include <nlohmann/json.hpp>

#include "platform/RandomToken.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"

namespace pellora::platform {

namespace {

constexpr float pollSeconds = 2;

std::string textField(const nlohmann::json& message, const char* key) {
    return message.contains(key) && message[key].is_string() ? message[key].get<std::string>() : "";
}

}  // namespace

void InboxPush::requestPermission(Lifetime owner, OnOutcome then) {
    answerLater(std::move(owner), std::move(then), {});
}

void InboxPush::start() {
    if (!watching_.running()) watching_ = startSequence(this, watchInbox());
}

Sequence InboxPush::watchInbox() {
    co_await nextFrame();
    co_await until([] { return device().reachable(); });
    tokenReceived.raise(lastingToken("pushToken"));

    for (;;) {
        if (device().reachable()) {
            for (const std::string& file : files().list("inbox")) {
                if (file.ends_with(".json")) deliver(file);
            }
        }
        co_await realSeconds(pollSeconds);
    }
}

void InboxPush::deliver(const std::string& file) {
    // With exceptions off, text that does not parse gives a discarded value. That is no object, so
    // bad JSON and an unreadable file both take the branch below.
    const auto message = nlohmann::json::parse(files().read(file).value_or(""), nullptr, false);
    if (!message.is_object()) {
        logWarning("{} is not a push message and is kept aside", file);
        // The new name ends in ".json.damaged", so the next poll passes over it.
        files().keepAside(file);
        return;
    }
    files().remove(file);
    messageReceived.raise(
        {textField(message, "from"), textField(message, "title"), textField(message, "body")});
}

}  // namespace pellora::platform

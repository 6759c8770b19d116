#include "platform/net/Http.h"

#include "engine/core/Dispatcher.h"
#include "platform/Settings.h"

namespace pellora::platform {

HttpCall Http::probe(Lifetime owner, std::function<void(bool)> answer) {
    if (!settings().probeUrl.empty()) {
        return get({.url = settings().probeUrl}, std::move(owner),
                   [answer = std::move(answer)](const HttpResponse& response) { answer(response.ok()); });
    }
    HttpCall call;
    dispatcher().post(std::move(owner), [call, answer = std::move(answer), online = settings().online] {
        if (!call.cancelled()) answer(online);
    });
    return call;
}

}  // namespace pellora::platform

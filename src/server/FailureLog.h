// The server's log: one line on standard error per kind of failure, at most once a minute per kind.
#pragma once

#include <string>

namespace pellora::server {

/// `kind` names the failure; `detail` must hold nothing that a request sent, so no secret and no body.
void logFailure(const std::string& kind, const std::string& detail);
/// Lines that are always written: start and stop.
void logNotice(const std::string& text);

}  // namespace pellora::server

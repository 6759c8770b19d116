// The session's answers to the folders above it.
#pragma once

namespace pellora {

/// Makes the session the one that scene switching, the board and the services call.
void connectSessionPorts();

}  // namespace pellora

/*
 * Leaves the choice of adapters to `connectSessionPorts`, which the session folder declares.
 */
#include "app/ports/Links.h"
#include "session/SessionPorts.h"

namespace pellora {

void linkSession() {
    connectSessionPorts();
}

}  // namespace pellora

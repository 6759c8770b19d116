/*
 * Binds `ServicesPort` to `ServicesAdapter`, so callers of the port need not know the adapter.
 */
#include "app/ports/Links.h"
#include "engine/core/Port.h"
#include "services/ServicesAdapter.h"

namespace pellora {

void linkServices() {
    connectPort<ServicesPort, ServicesAdapter>();
}

}  // namespace pellora

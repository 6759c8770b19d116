#include "app/ports/Links.h"

#include "foundation/ports/SpecialLogPort.h"

namespace pellora {

namespace {
// TODO: each of these gives way to a link of its own as its folder arrives.

class NoSpecialLog : public SpecialLogPort {
    void AddSpecialLog(const std::string&) override {}
};
}  // namespace

void linkDevtools() {
    connectPort<SpecialLogPort, NoSpecialLog>();
}

}  // namespace pellora

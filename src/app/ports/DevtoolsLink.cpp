/*
 * Carries special log lines from the foundation's port to the console log, and drops them while no
 * log exists.
 */
#include "app/ports/Links.h"
#include "devtools/log/ConsoleLogManager.h"
#include "foundation/ports/SpecialLogPort.h"

namespace pellora {

namespace {
class SpecialLogLink : public SpecialLogPort {
    void AddSpecialLog(const std::string& line) override {
        if (ConsoleLogManager* log = ConsoleLogManager::existing()) log->AddSpecialLog(line);
    }
};
}  // namespace

void linkDevtools() {
    connectPort<SpecialLogPort, SpecialLogLink>();
}

}  // namespace pellora

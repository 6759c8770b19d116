#include "app/ports/Links.h"

#include "foundation/ports/GameHandoverPort.h"
#include "foundation/ports/SpecialLogPort.h"

namespace pellora {

namespace {
// TODO: each of these gives way to a link of its own as its folder arrives.

class NoSession : public GameHandoverPort {
    bool isGameSetup() override { return true; }
    void SetupGame() override {}
    void SetUpPieces() override {}
    void Init() override {}
    bool isVisualTutorialCompleted() override { return true; }
    void ChangeCellsStatus(Node&, bool, Action) override {}
};

class NoSpecialLog : public SpecialLogPort {
    void AddSpecialLog(const std::string&) override {}
};
}  // namespace

void linkSession() {
    connectPort<GameHandoverPort, NoSession>();
}

void linkDevtools() {
    connectPort<SpecialLogPort, NoSpecialLog>();
}

}  // namespace pellora

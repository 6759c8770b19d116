// Connects the services: to the foundation above them, and to the session below.
#include "app/ports/Links.h"
#include "services/ServicesAdapter.h"
#include "services/ports/ServicesSessionPort.h"
#include "session/SandGameManager.h"
#include "session/save/GameDataManager.h"

namespace pellora {

namespace {
class SessionForServices : public ServicesSessionPort {
    void CheckAndMigrateOldData() override { GameDataManager::CheckAndMigrateOldData(); }
    void CheckOldGameDataScore() override { GameDataManager::CheckOldGameDataScore(); }
    void ResetSavedGame() override { GameDataManager::Instance().Reset(); }
    void UpdateOnlyScoreAndSave() override { GameDataManager::Instance().UpdateOnlyScoreAndSave(); }
    void CancelActivePiece() override {
        if (SandGameManager::Instance) SandGameManager::Instance->CancelActivePiece();
    }
};
}  // namespace

void linkServices() {
    connectPort<ServicesPort, ServicesAdapter>();
    connectPort<ServicesSessionPort, SessionForServices>();
}

}  // namespace pellora

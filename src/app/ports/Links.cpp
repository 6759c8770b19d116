#include "app/ports/Links.h"

#include "foundation/ports/GameHandoverPort.h"
#include "foundation/ports/ServicesPort.h"
#include "foundation/ports/SpecialLogPort.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/store/DatabaseManager.h"

namespace pellora {

namespace {
// TODO: each of these gives way to a link of its own as its folder arrives.

class NoServices : public ServicesPort {
    void appStartUp(std::function<void(int)> done) override {
        auto profile = DatabaseManager::GetUserProfile();
        if (!profile) (profile = std::make_shared<UserProfile>())->populateDefaultValues();
        DatabaseManager::SaveUserProfile(profile);
        done(Constants::Success);
    }
    void currentScene(const std::string&) override {}
    bool isDeveloper() override { return false; }
    void userSessionStarts() override {}
    void updateUserProfile(std::shared_ptr<UserProfile> profile, bool) override {
        DatabaseManager::SaveUserProfile(std::move(profile));
    }
    void logAnalyticsEvent(const std::string&, bool, bool, const EventParams&) override {}
    EventParams createAFEvent() override { return {}; }
    void sendAttributionEvent(const std::string&, const EventParams&) override {}
    void sendAnalyticsEvent(const std::string&, const EventParams&) override {}
    void reportException(const std::exception&) override {}
    void showBanner() override {}
    void destroyBanner() override {}
    bool showInterstitial(const std::string&) override { return false; }
};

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

void linkServices() {
    connectPort<ServicesPort, NoServices>();
}

void linkSession() {
    connectPort<GameHandoverPort, NoSession>();
}

void linkDevtools() {
    connectPort<SpecialLogPort, NoSpecialLog>();
}

}  // namespace pellora

// The base of every test that needs the real app services.
#pragma once

#include "platform/cloud/Cloud.h"
#include "services/AppManager.h"
#include "services/ServiceManagers.h"
#include "services/ServicesAdapter.h"
#include "services/ports/ServicesSessionPort.h"
#include "support/Answers.h"
#include "support/FoundationTest.h"

namespace pellora {

/// Stands in for the game session and notes what the services ask of it.
class FakeServicesSession : public ServicesSessionPort {
public:
    std::vector<std::string> calls;
    /// Runs inside `CheckOldGameDataScore`, in the middle of start-up.
    Action onCheckOldScore;

    void CheckAndMigrateOldData() override { calls.emplace_back("CheckAndMigrateOldData"); }
    void CheckOldGameDataScore() override {
        calls.emplace_back("CheckOldGameDataScore");
        if (onCheckOldScore) onCheckOldScore();
    }
    void ResetSavedGame() override { calls.emplace_back("ResetSavedGame"); }
    void UpdateOnlyScoreAndSave() override { calls.emplace_back("UpdateOnlyScoreAndSave"); }
    void CancelActivePiece() override { calls.emplace_back("CancelActivePiece"); }
};

/// The services are connected, on the default drivers, but not started: arrange the settings, files and
/// preferences, then call `startServices`. There is no profile before that.
class ServicesTest : public FoundationTest {
protected:
    ServicesTest() { connectServices(); }

    /// Ends the app and connects the services again, unstarted, on the same data folder.
    void restart(const EngineOptions& options = repeatableEngine()) {
        FoundationTest::restart(options);
        connectServices();
    }

    /// Runs the start-up, then frames until the backend, the ads and the store have answered.
    static void startServices() {
        int status = 0;
        appManager().appStartUp([&](int answer) { status = answer; });
        ASSERT_EQ(status, Constants::Success);
        runSeconds(3);
    }

    /// Only as long as nothing else is connected in its place.
    static FakeServicesSession& fakeSession() {
        return dynamic_cast<FakeServicesSession&>(servicesSession());
    }

    /// Moves the wall clock without running frames.
    static void skipHours(double hours) {
        clocks().setVirtualDate(clocks().now() + TimeSpan::fromHours(hours));
    }

    /// The fields of a cloud document; null when there is none.
    static nlohmann::json cloudDocument(const std::string& collection, const std::string& id) {
        using Read = platform::Answer<std::optional<platform::Document>>;
        const auto read = answerTo<Read>(platform::cloud(), &platform::Cloud::get, collection, id);
        EXPECT_TRUE(read.ok());
        return read.value ? read.value->fields : nlohmann::json();
    }

private:
    static void connectServices() {
        globals().userProfile = nullptr;
        connectPort<ServicesPort, ServicesAdapter>();
        connectPort<ServicesSessionPort, FakeServicesSession>();
        addServiceManagers(scenes().create("services"));
    }
};

}  // namespace pellora

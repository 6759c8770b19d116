/*
 * Binds each outside service's port to the driver used by default. The cloud is the one with a
 * choice, made from the settings: a game server, or a database on the device. Settings and files
 * must be ready before this runs, because the cloud's choice reads the one and takes its paths
 * from the other.
 */
#include "platform/OutsideServices.h"

#include <fmt/core.h>

#include "platform/Settings.h"
#include "platform/accounts/NoAccount.h"
#include "platform/ads/SampleAds.h"
#include "platform/cloud/server/ServerCloud.h"
#include "platform/cloud/sql/SqlCloud.h"
#include "platform/cloud/sql/SqliteDatabase.h"
#include "platform/cloud/sql/TableDocuments.h"
#include "platform/config/JsonRemoteConfig.h"
#include "platform/location/ConfiguredIpLocation.h"
#include "platform/push/InboxPush.h"
#include "platform/reporting/LocalReporting.h"
#include "platform/storage/Files.h"
#include "platform/store/TestStore.h"

namespace pellora::platform {

namespace {

// There are three cases: a game server's address connects to that server, an empty one quietly
// uses the local database, and anything else prints a notice and then uses the local database as
// well.
void connectCloud() {
    const std::string& url = settings().cloudUrl;
    if (!url.empty() && isGameServerUrl(url)) {
        connectPort<Cloud, ServerCloud>(url, files().path(playerKeysFile));
        // Leaves here so that the local database below does not take the port over.
        return;
    }
    if (!url.empty()) {
        // Said whether or not the log is on, and without the address, which may hold a database's password.
        fmt::print(
            stderr,
            "pellora: cloudUrl must be the game server's https:// address (see docs/outside-services.md); "
            "the leaderboards stay on this device until then\n");
    }
    // The driver takes ownership of both the database and the documents object.
    connectPort<Cloud, SqlCloud>(std::make_unique<SqliteDatabase>(files().path("cloud.db")),
                                 std::make_unique<TableDocuments>());
}

}  // namespace

void connectOutsideServices() {
    connectCloud();
    connectPort<RemoteConfig, JsonRemoteConfig>();
    connectPort<IpLocation, ConfiguredIpLocation>();
    connectPort<Analytics, LocalAnalytics>();
    connectPort<Attribution, LocalAttribution>();
    connectPort<CrashReporter, LocalCrashReporter>();
    connectPort<Push, InboxPush>();
    connectPort<Ads, SampleAds>();
    connectPort<Store, TestStore>();
    connectPort<Review, NoAccountReview>();
    connectPort<Social, NoAccountSocial>();
    connectPort<AppleSignIn, NoAccountAppleSignIn>();
}

}  // namespace pellora::platform

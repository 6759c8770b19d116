#include "platform/OutsideServices.h"

#include "platform/Settings.h"
#include "platform/accounts/NoAccount.h"
#include "platform/ads/SampleAds.h"
#include "platform/cloud/sql/PlayerDocuments.h"
#include "platform/cloud/sql/PostgresDatabase.h"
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

void connectCloud() {
    if (settings().cloudUrl.empty()) {
        connectPort<Cloud, SqlCloud>(std::make_unique<SqliteDatabase>(files().path("cloud.db")),
                                     std::make_unique<TableDocuments>());
    } else {
        connectPort<Cloud, SqlCloud>(std::make_unique<PostgresDatabase>(settings().cloudUrl),
                                     std::make_unique<PlayerDocuments>(files().path(playerKeysFile)));
    }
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

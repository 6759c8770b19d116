#include "platform/OutsideServices.h"

#include "platform/Settings.h"
#include "platform/accounts/NoAccount.h"
#include "platform/ads/SampleAds.h"
#include "platform/cloud/sql/PostgresDatabase.h"
#include "platform/cloud/sql/SqlCloud.h"
#include "platform/cloud/sql/SqliteDatabase.h"
#include "platform/config/JsonRemoteConfig.h"
#include "platform/location/ConfiguredIpLocation.h"
#include "platform/push/InboxPush.h"
#include "platform/reporting/LocalReporting.h"
#include "platform/storage/Files.h"
#include "platform/store/TestStore.h"

namespace pellora::platform {

namespace {

std::unique_ptr<SqlDatabase> cloudDatabase() {
    if (settings().cloudUrl.empty()) return std::make_unique<SqliteDatabase>(files().path("cloud.db"));
    return std::make_unique<PostgresDatabase>(settings().cloudUrl);
}

}  // namespace

void connectOutsideServices() {
    connectPort<Cloud, SqlCloud>(cloudDatabase());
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

/*
 * Adds the attribution, push notification, purchase and Apple sign-in components to a scene, in
 * that order; start-up reaches the push component through its static instance.
 */
#include "services/ServiceManagers.h"

#include "foundation/core/Singleton.h"
#include "services/analytics/AttributionManager.h"
#include "services/profile/PushNotificationsManager.h"
#include "services/purchases/IAPManager.h"
#include "services/signin/AppleSigninManager.h"

namespace pellora {

void addServiceManagers(Node& scene) {
    addNamed<AttributionManager>(scene);
    addNamed<PushNotificationsManager>(scene);
    addNamed<IAPManager>(scene);
    addNamed<AppleSigninManager>(scene);
}

}  // namespace pellora

// What `settings.json` in the data folder can set. docs/settings.md describes each key.
#pragma once

#include <string>
#include <string_view>

namespace pellora::platform {

/// An empty text means "not set". With the defaults, the game contacts nobody.
struct Settings {
    bool online = true;
    bool adFill = true;
    bool adConsentRegion = false;

    // Services.
    std::string probeUrl;
    std::string cloudUrl;
    std::string remoteConfigUrl;
    std::string ipLookupUrl;
    std::string ipLookupKey;
    std::string country;
    std::string region;
    std::string countryFlagUrl;
    std::string socialGraphUrl = "https://graph.facebook.com/";

    // Links that the player can open.
    std::string productUrl;
    std::string storeUrl;
    std::string privacyUrl;
    std::string termsUrl;
    std::string facebookUrl;
    std::string facebookAppLink;
    std::string instagramUrl;
    std::string instagramAppLink;
    std::string twitterUrl;
    std::string twitterAppLink;
    std::string supportMail;
    std::string developerMail;

    // Accounts and ciphers.
    std::string attributionKey;
    std::string mediationSdkKey;
    std::string bannerUnitId = "sample-banner";
    std::string interstitialUnitId = "sample-interstitial";
    std::string rewardedVideoUnitId = "sample-rewarded";
    /// User ids, separated by commas.
    std::string developerIds;
    std::string cipherSalt = "Pellora sands";
    std::string saveCipherKey;
};

/// Throws `StartError` for text that is not a JSON object, an unknown key or a value of the wrong kind. The
/// message never quotes a value, since some are secrets.
Settings parseSettings(std::string_view json);

/// The running app's settings, for the main thread. Only tests change them.
Settings& settings();

}  // namespace pellora::platform

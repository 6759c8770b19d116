// The ad-mediation service: one banner, one interstitial and one rewarded video at a time.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Port.h"
#include "platform/Answer.h"

namespace pellora::platform {

/// The ad that a report is about.
struct AdInfo {
    std::string unitId;
    /// "BANNER", "INTER" or "REWARDED".
    std::string format;
    std::string networkName;
    /// Empty unless the service names one.
    std::string placement;
    /// US dollars earned by one impression.
    double revenue = 0;
};

struct AdError {
    std::string unitId;
    /// A name like "NoFill".
    std::string code;
};

/// What every format reports. No report comes inside a call.
struct AdReports {
    Event<const AdInfo&> loaded;
    Event<const AdError&> loadFailed;
    Event<const AdInfo&> clicked;
    Event<const AdInfo&> revenuePaid;
};

/// The strip at the bottom centre of the screen. It loads and refreshes by itself, reporting `loaded` each
/// time.
class BannerAd : public AdReports {
public:
    struct Options {
        /// As wide as the screen, rather than of a fixed size.
        bool adaptive = true;
    };

    virtual ~BannerAd() = default;

    /// It stays hidden until `show`. Nothing is drawn around the ad itself.
    virtual void create(std::string unitId, Options options) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    /// In screen pixels; empty before `create`.
    virtual Rect layout() const = 0;

    Event<const AdInfo&> expanded;
    Event<const AdInfo&> collapsed;
};

/// An ad that covers the game. It takes the focus and all input, but does not pause the app.
class FullScreenAd : public AdReports {
public:
    virtual ~FullScreenAd() = default;

    /// Answered by `loaded` or `loadFailed`.
    virtual void load(std::string unitId) = 0;
    virtual bool isReady() const = 0;
    /// Uses the loaded ad up. Answered by `displayed` and later `hidden`, or by `displayFailed`.
    virtual void show() = 0;

    Event<const AdInfo&> displayed;
    Event<const AdError&> displayFailed;
    /// A rewarded video was watched to its end. It comes before `hidden`.
    Event<const AdInfo&> rewardGranted;
    Event<const AdInfo&> hidden;
};

/// Which privacy rules the service thinks that the player lives under.
enum class ConsentGeography { Unknown = 0, Gdpr = 1, Other = 2 };

class Ads {
public:
    virtual ~Ads() = default;

    /// The name under which analytics and attribution know this service.
    virtual std::string platformName() const = 0;

    /// Nothing loads before `then` is called. It needs no network.
    virtual void initialize(std::string sdkKey, Lifetime owner, Action then) = 0;
    virtual bool isInitialized() const = 0;

    virtual BannerAd& banner() = 0;
    virtual FullScreenAd& interstitial() = 0;
    virtual FullScreenAd& rewarded() = 0;

    /// Unknown until the service is initialised.
    virtual ConsentGeography consentGeography() const = 0;
    virtual void setHasUserConsent(bool consent) = 0;
    virtual void setDoNotSell(bool doNotSell) = 0;
    /// Lets the player think again about their consent; answers when the dialog has closed.
    virtual void showConsentDialog(Lifetime owner, OnOutcome then) = 0;

    virtual void setMuted(bool muted) = 0;
    virtual void setVerboseLogging(bool verbose) = 0;
    /// Shows a developer the state of the service.
    virtual void showDebugger() = 0;
};

/// Draws sample ads. They load while the settings `online` and `adFill` are both on.
inline Ads& ads() {
    return port<Ads>();
}

}  // namespace pellora::platform

/*
 * Runs the sample ad service's start, its privacy choices and its two dialogs. The dialogs share
 * the `overlay` slot of `network_`, so neither opens while the slot is taken, and `closeDialog`
 * frees it. Consent and do-not-sell choices go to the preferences, from which the debugger reads
 * them back.
 */
#include "platform/ads/SampleAds.h"

#include <utility>

#include "platform/Settings.h"
#include "platform/ads/SampleAdLayouts.h"
#include "platform/storage/Preferences.h"

namespace pellora::platform {

namespace {

constexpr std::string_view consentKey = "sampleAdsHasUserConsent";
constexpr std::string_view doNotSellKey = "sampleAdsDoNotSell";

void storeFlag(std::string_view key, bool value) {
    prefs().setInt(key, value ? 1 : 0);
    prefs().flush();
}

std::string yesOrNo(bool value) {
    return value ? "yes" : "no";
}

std::string describeFlag(std::string_view key) {
    // A missing key differs from a stored 0: the player has not been asked, rather than having
    // refused.
    return prefs().hasKey(key) ? yesOrNo(prefs().getInt(key) != 0) : "not set";
}

}  // namespace

void SampleAds::initialize(std::string, Lifetime owner, Action then) {
    // Posted ahead of `then`, so that the service counts as initialised when the caller hears of
    // it.
    dispatcher().post(this, [this] { network_.initialized = true; });
    dispatcher().post(std::move(owner), std::move(then));
}

ConsentGeography SampleAds::consentGeography() const {
    if (!isInitialized()) return ConsentGeography::Unknown;
    return settings().adConsentRegion ? ConsentGeography::Gdpr : ConsentGeography::Other;
}

void SampleAds::setHasUserConsent(bool consent) {
    storeFlag(consentKey, consent);
}

void SampleAds::setDoNotSell(bool doNotSell) {
    storeFlag(doNotSellKey, doNotSell);
}

void SampleAds::showConsentDialog(Lifetime owner, OnOutcome then) {
    if (!isInitialized() || network_.overlay) {
        answerLater(std::move(owner), std::move(then), {"The consent dialog cannot be shown now"});
        return;
    }
    // Serves both the back key and the two buttons. Backing out stores nothing, so an earlier
    // choice stands, and the caller still gets an answer.
    const Action finish = ownedBy(this, [this, owner = std::move(owner), then = std::move(then)] {
        closeDialog();
        answerLater(owner, then, {});
    });
    network_.overlay = SystemOverlay::open("ad-consent", finish);
    layOutConsentDialog(network_.overlay->node(), ownedBy(this, [this, finish](bool consent) {
                            // Stored before `finish`, so that the choice is in the preferences
                            // when the caller is answered.
                            setHasUserConsent(consent);
                            finish();
                        }));
}

void SampleAds::showDebugger() {
    if (network_.overlay) return;
    const Action close = ownedBy(this, [this] { closeDialog(); });
    network_.overlay = SystemOverlay::open("ad-debugger", close);
    // The rows are texts made now; they do not change while the dialog is open.
    layOutDebugger(network_.overlay->node(),
                   {{"Initialised", yesOrNo(isInitialized())},
                    {"Ads to be had", network_.whyNoAd().value_or("yes")},
                    {"Interstitial ready", yesOrNo(interstitial_.isReady())},
                    {"Rewarded video ready", yesOrNo(rewarded_.isReady())},
                    {"Consent region", yesOrNo(consentGeography() == ConsentGeography::Gdpr)},
                    {"Consent", describeFlag(consentKey)},
                    {"Do not sell", describeFlag(doNotSellKey)},
                    {"Muted", yesOrNo(muted_)}},
                   close);
}

void SampleAds::closeDialog() {
    // The slot is emptied before the overlay closes, so no pointer to a destroyed node remains and
    // a second call does nothing.
    if (network_.overlay) std::exchange(network_.overlay, nullptr)->close();
}

}  // namespace pellora::platform

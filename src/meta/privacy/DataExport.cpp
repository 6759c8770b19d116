/*
 * Turns the player's profile into plain text and gives it out twice, through the clipboard and as
 * a file to share. exportUserData raises the wait overlay first. The write's callback then chooses
 * between a failure report at once and a delayed end, and both reportFailure and shareFile take
 * the overlay down.
 */
#include "meta/privacy/DataExport.h"

#include <fmt/core.h>

#include "engine/time/Tween.h"
#include "foundation/dialogs/Messages.h"
#include "foundation/text/Texts.h"
#include "foundation/util/Utillites.h"
#include "platform/device/Clipboard.h"
#include "platform/device/Share.h"
#include "platform/storage/Files.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

namespace {
constexpr const char* fileName = "user_data.txt";
constexpr float waitSeconds = 5;
constexpr const char* writeFailedMsg =
    "Your data could not be saved to a file.\nPlease, free some space and try again.";

// Keeps a missing country or install date from leaving a bare label in the text.
std::string orNA(const NullableText& text) {
    return text.empty() ? "NA" : text.str();
}

void reportFailure(const char* reason) {
    showInfo("Data Fetch Request Failed!", reason);
    hideWait();
}

void shareFile() {
    platform::share().send({.title = "User Data", .file = platform::files().path(fileName)});
    hideWait();
}
}  // namespace

std::string userDataText(const UserProfile& profile) {
    return fmt::format(
        "Name: {}\nuserId: {}\nTotal Diamonds: {}\nCountry: {}\nGame Version: {}\nOS: {}\nAd - Free: {}\n"
        "Game Install Date/ Time: {}",
        profile.firstName.str(), profile.userId.str(), profile.currency, orNA(profile.country),
        profile.appVersion, profile.currentOS.str(), profile.isAddFree == Status::YES ? "Yes" : "No",
        orNA(profile.installDt));
}

void exportUserData(const Lifetime& owner) {
    showWait();
    // Read once and carried along, so a connection that comes or goes during the write or the wait
    // does not change the outcome.
    const bool online = Utillites::isInternetAvailable();
    const std::string text = userDataText(currentProfile());
    // Done before the write, so that the text is at hand even if the file fails or the game is
    // offline.
    platform::clipboard().setText(text);
    logInfo("Persistant{}", platform::files().path(fileName).string());
    platform::files().write(fileName, text, owner, [owner, online](bool written) {
        if (!written) return reportFailure(writeFailedMsg);
        // After a good write both outcomes wait 5 seconds. Offline, the file stays written but is
        // not shared.
        delayedCall(owner, waitSeconds,
                    [online] { online ? shareFile() : reportFailure(Texts::noInternetMsg); });
    });
}

}  // namespace pellora

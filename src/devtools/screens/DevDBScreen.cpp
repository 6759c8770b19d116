/*
 * Fills one text pane, first with the player's currency and then, on request, with a dump of the
 * stored profile. The dump is built as a single string, so the pane and the share sheet get the
 * same text, while its profile lines also go to the log. onCreate makes the pane that Init and the
 * dump handler write to, so it has to run before them.
 */
#include "devtools/screens/DevDBScreen.h"

#include "foundation/dialogs/InputDialogSmall.h"
#include "foundation/json/Json.h"
#include "foundation/screens/ScreensManager.h"
#include "foundation/share/NativeShareOlder.h"
#include "foundation/store/DatabaseManager.h"
#include "platform/storage/Preferences.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

namespace {
/// Tells only whether there is one.
std::string masked(const std::string& secret) {
    return secret.empty() ? "" : "********";
}

// With no stored profile this returns an empty string, and the dump then holds just the four lines
// that its caller adds.
std::string logStoredProfile() {
    const std::shared_ptr<UserProfile> profile = DatabaseManager::GetUserProfile();
    if (!profile) return {};
    std::string lines;
    for (const DumpedField& field : dumpFields(*profile)) {
        // The match is on the end of the key and is case-sensitive, so a new secret field needs a
        // key that ends in "Token" to be masked.
        const std::string line = fmt::format("{}: {}\n", field.key,
                                             field.key.ends_with("Token") ? masked(field.text) : field.text);
        logInfo("{}", line);
        lines += line;
    }
    return lines;
}
}  // namespace

void DevDBScreen::onCreate() {
    Node& body = devkit::stack(devkit::page(*this, "PROFILE").body());
    Node& buttons = devkit::buttonRow(body);
    devkit::button(buttons, "dump-profile", "Show and share").onClick(this, &DevDBScreen::OnBtnProfileClick);
    devkit::button(buttons, "query", "Input dialog").onClick(this, &DevDBScreen::OnBtnQueryClick);
    respText = &devkit::textPane(body);
}

void DevDBScreen::Init(const std::any& data) {
    const auto* record = unpackRecord<DevDBScreenData>(data);
    // Without a record of the right type the pane stays blank and no pop action is set.
    if (!record) return;
    respText->show(std::to_string(currentProfile().currency));
    setOnPop(record->onPop);
}

void DevDBScreen::OnBtnProfileClick() {
    playClick();
    const std::string pushToken = masked(platform::prefs().getString("iOSPushToken"));
    const std::string dump =
        logStoredProfile() + fmt::format("iOSPushToken: {}\nABTestId2: {}\nABTestId3: {}\nSpecialCase: {}\n",
                                         pushToken, globals().currentABTestId, globals().secondaryABTestId,
                                         platform::prefs().getInt("SpecialCase"));
    // The profile lines were logged while they were gathered, so this adds only the push token,
    // already masked.
    logInfo("{}: {}\n", node().name, pushToken);
    respText->show(dump);
    NativeShareOlder::textShare(dump, "");
}

void DevDBScreen::OnBtnQueryClick() {
    playClick();
    screens().pushScreen(
        ScreenType::InputDialogSmall,
        InputDialogData{
            .minCharLimit = 4, .maxCharLimit = 200, .invalidVals = {"err"}, .inputFieldText = "Like 1,12,2"});
}

}  // namespace pellora

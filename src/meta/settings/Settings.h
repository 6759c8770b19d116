#pragma once

#include <map>

#include "foundation/screens/ClosableScreen.h"
#include "meta/privacy/PrivacyActions.h"
#include "meta/settings/SettingsItem.h"
#include "meta/settings/SettingsRows.h"

namespace pellora {

class DeveloperSection;
class GiftManager;
class ScrollView;
class SocialPages;
namespace kit {
class Page;
}

/// The settings screen: the switches, the links, restoring and resetting, and the ways to the privacy
/// actions, the restore gift and the developer mode.
class Settings : public ClosableScreen {
public:
    Settings() : ClosableScreen(ScreenType::Settings) {}

    void Init(const std::any& data) override;

    void onSettingsItemClick(const SettingsItem& item);
    /// Pays for a rewarded video. The list has no row that offers one.
    void onVideoPop(bool giveReward);

private:
    using ItemType = SettingsItem::SettingsItemType;

    void onCreate() override { buildLayout(); }

    void buildLayout();
    void buildSwitches(Node& list);
    void buildGameRows(Node& list);
    void buildSupportRows(Node& list);
    void buildPrivacyRows(Node& list);
    void buildFooter(Node& list);
    SettingsRow addItem(Node& card, ItemType type, const RowLook& look);
    /// Makes the button the row of that kind.
    void bind(Button& button, ItemType type);
    void makeRoomForTabBar(bool showBottomBar);

    void showSwitches();
    void showPrivacyRows();

    void actOn(ItemType type);
    void restoreQuietly();
    void onBtnRestoreClick();
    void onResetConfirmation();

    kit::Page* bg = nullptr;
    ScrollView* scrollView = nullptr;
    SwitchRow soundBtn;
    SwitchRow musicBtn;
    SwitchRow vibrationBtn;
    std::map<ItemType, Button*> buttons;
    /// The row that opens the ad service's consent dialog.
    Node* consentDialogRow_ = nullptr;
    Text* btnHideText = nullptr;
    Text* btnConsentText = nullptr;
    Text* versionText = nullptr;
    GiftManager* giftManager = nullptr;
    DeveloperSection* developer_ = nullptr;
    SocialPages* socialPages_ = nullptr;
    PrivacyActions privacy_;

    int playTime = 0;
};

}  // namespace pellora

/*
 * Builds the settings list from top to bottom and wires its buttons. buildLayout() makes the page
 * and the scroll list, then calls one method for each group of rows, so the order of the calls is
 * the order on the screen. Most rows pass through bind(), which tags the button and files it in
 * the buttons map; a few are wired by hand. What changes later is kept in members, which
 * Settings.cpp updates at each opening. makeRoomForTabBar() also runs then, not while building.
 */
#include "engine/kit/Kit.h"
#include "foundation/text/Texts.h"
#include "meta/links/SocialPages.h"
#include "meta/settings/DeveloperSection.h"
#include "meta/settings/GiftManager.h"
#include "meta/settings/Settings.h"
#include "meta/settings/UserIdCopyController.h"

namespace pellora {

namespace {
using namespace kit;

/// How far the sky and the list end above the canvas's bottom while the tab bar shows.
constexpr float skyInset = 150;
constexpr float listInset = 180;
/// Lets the end of the list scroll clear of the banner ad, or of the raised tab, which stands above the bar.
constexpr float bannerRoom = 190;
constexpr float raisedTabRoom = 70;
constexpr Color violet = colors::panelEdge;
}  // namespace

void Settings::buildLayout() {
    socialPages_ = &node().add<SocialPages>();
    bg = &page(node(), "SETTINGS");
    bg->closeButton().onClick.add(this, &Settings::OnBtnBack);
    scrollView = &scrollList(bg->body(), "settings-list");
    Node& list = scrollView->content();

    ThickButton& gift = button(list, "gift", Tone::Go).icon(icons::gift).label("A GIFT FOR YOU");
    // Goes on the button's own node, because GiftManager shows and hides the node that it sits on.
    giftManager = &gift.node().add<GiftManager>();
    gift.onClick(giftManager, &GiftManager::onBtnGiftClick);

    buildSwitches(list);
    buildGameRows(list);
    buildSupportRows(list);
    buildPrivacyRows(list);
    buildFooter(list);
}

// Runs at each opening, as the same screen can be shown with or without the tab bar; both cases
// set every value, so nothing is left from the last time.
void Settings::makeRoomForTabBar(bool showBottomBar) {
    bg->setBottomInset(showBottomBar ? skyInset : 0);
    // The list lies in the page's body, which already ends 150 higher, so only the remaining 180 -
    // 150 = 30 is added here.
    scrollView->node().stretch({.bottom = showBottomBar ? listInset - skyInset : 0});
    scrollView->content().get<VerticalLayout>()->padding.bottom =
        showBottomBar ? raisedTabRoom + metrics::margin : bannerRoom;
}

// The handler keeps a reference to the item, which sits on the same node as the button that calls
// it. Binding a kind a second time would leave only the later button in the map.
void Settings::bind(Button& button, ItemType type) {
    const auto& item = button.node().add<SettingsItem>(type);
    button.onClick.add(this, [this, &item] { onSettingsItemClick(item); });
    buttons[type] = &button;
}

// Returns the row so that a caller can keep its title and change it later.
SettingsRow Settings::addItem(Node& card, ItemType type, const RowLook& look) {
    const SettingsRow row = addLinkRow(card, look);
    bind(*row.button, type);
    return row;
}

void Settings::buildSwitches(Node& list) {
    Node& card = addRowCard(list, "SOUND & FEEL");
    soundBtn = SwitchRow(card, {"sound", icons::sound, colors::blue, "Sound"});
    musicBtn = SwitchRow(card, {"music", icons::music, colors::purple, "Music"});
    vibrationBtn = SwitchRow(card, {"vibration", icons::vibration, colors::orange, "Vibration"});
    // Comes after the rows are assigned, since button() dereferences a pointer that is null in a
    // default SwitchRow.
    bind(soundBtn.button(), ItemType::Sound_Effects);
    bind(musicBtn.button(), ItemType::Music);
    bind(vibrationBtn.button(), ItemType::Vibration);
}

void Settings::buildGameRows(Node& list) {
    Node& card = addRowCard(list, "GAME");
    Button& restore = *addLinkRow(card, {"restore", icons::cart, colors::green, "Restore Purchases"}).button;
    // Wired by hand instead of through bind(), as this row has its own handler with a wait cover
    // and messages.
    restore.onClick.add(this, &Settings::onBtnRestoreClick);
    // Filed by hand too, because restoreQuietly() looks the button up in the map.
    buttons[ItemType::Restore_Purchases] = &restore;
    addItem(card, ItemType::GameReset, {"reset", icons::undo, colors::red, "Reset Game"});
}

void Settings::buildSupportRows(Node& list) {
    Node& card = addRowCard(list, "SUPPORT");
    addItem(card, ItemType::Rate_Us, {"rate-us", icons::star, colors::orange, "Rate Us"});
    addItem(card, ItemType::Contact_Us, {"contact", icons::mail, colors::blue, "Contact Us"});

    Node& social = card.addChild("social").sized(0, metrics::buttonHeight + metrics::gap / 2);
    // The three icon buttons share one line instead of taking a row each.
    social.add<HorizontalLayout>(metrics::gap).expandWidth = true;
    bind(iconButton(social, "facebook", icons::facebook).control(), ItemType::Like_FB);
    bind(iconButton(social, "instagram", icons::instagram).control(), ItemType::Follow_Insta);
    bind(iconButton(social, "twitter", icons::twitter).control(), ItemType::Follow_Twitter);
}

void Settings::buildPrivacyRows(Node& list) {
    using namespace Texts::PolicyContents;
    Node& card = addRowCard(list, "PRIVACY");
    addItem(card, ItemType::View_Privacy_Policy, {"privacy-policy", icons::shield, violet, "Privacy Policy"});
    addItem(card, ItemType::Terms, {"terms", icons::document, violet, "Terms of Service"});
    addItem(card, ItemType::Request_Your_Data, {"request-data", icons::download, colors::blue, requestTitle});
    // This title and the consent title start empty; showPrivacyRows() writes them to suit the
    // player's current choice.
    btnHideText =
        addItem(card, ItemType::Hide_Your_Data, {"hide-data", icons::eye, colors::purple, ""}).title;
    btnConsentText =
        addItem(card, ItemType::Turn_Off_Consent, {"consent", icons::megaphone, colors::orange, ""}).title;

    Button& dialog =
        *addLinkRow(card, {"privacy-settings", icons::sliders, colors::orange, "Privacy Settings"}).button;
    // No item kind stands for this row, so its click goes straight to privacy_, and its node is
    // kept apart for showPrivacyRows() to show or hide.
    dialog.onClick.add(&privacy_, &PrivacyActions::onBtnPrivacyPolicySettingsClick);
    consentDialogRow_ = &dialog.node();

    addItem(card, ItemType::Delete_Your_Data, {"delete-data", icons::trash, colors::red, deleteTitle});
    // Without this, the titles would keep the old choice until the settings are opened again.
    privacy_.onChoiceChanged.add(this, &Settings::showPrivacyRows);
}

void Settings::buildFooter(Node& list) {
    list.addChild("user-id-card").add<UserIdCopyController>();
    developer_ = &list.addChild("developer-section").add<DeveloperSection>();
    // Leads to the same handler as the page's close button.
    developer_->onLeave.add(this, &Settings::OnBtnBack);

    // Nothing shows that the version can be tapped.
    versionText = &label(list, "", fontSize::small, colors::softText);
    versionText->node().name = "version";
    // Needs developer_, so the developer section has to be created before the version label is
    // wired.
    versionText->node().sized(0, 80).add<Button>().onClick.add(developer_, &DeveloperSection::ToggleDevMode);
}

}  // namespace pellora

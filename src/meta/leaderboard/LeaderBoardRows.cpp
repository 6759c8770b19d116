// What the leaderboard's list and its own-rank row show.
#include "engine/core/Strings.h"
#include "engine/time/Tween.h"
#include "foundation/prefs/PlayerPrefManager.h"
#include "foundation/state/Globals.h"
#include "meta/leaderboard/LeaderBoardScreen.h"
#include "meta/leaderboard/PlayerNames.h"
#include "meta/profile/Avatars.h"
#include "meta/profile/Flags.h"

namespace pellora {

namespace {
// Seconds until the second, delayed scroll to the player's row.
constexpr float snapDelay = 0.3f;
/// A player within these first rows is in view without scrolling.
constexpr int rowsInView = 8;
// Rows left above the player's own after a scroll. It must not exceed `rowsInView`, or the
// subtraction in `ShowLBUserStickyScore` could give a negative index.
constexpr int rowsAboveOwn = 4;
}  // namespace

// `ownIndex` has to be settled before any row is described, because `describeRow` compares against
// it. Timers of the previous filling go first, as they hold an index into the old list.
void LeaderBoardScreen::populateLVLeaderboard(Rows& rows) {
    filling.cancelAll();
    ownIndex.reset();
    view->hideOwnRank();
    view->emptyNotice->setActive(rows.empty());

    const int count = static_cast<int>(rows.size());
    const std::string ownId = PlayerPrefManager::Get(PlayerPrefKeys::userId, std::string());
    const auto own =
        std::find_if(rows.begin(), rows.end(), [&](const LeaderBoard& row) { return row.userId == ownId; });
    // Shown just when the single row is the player's own; one row of somebody else does not count.
    view->loneNotice->setActive(count == 1 && own != rows.end());
    if (own != rows.end()) {
        // Written into the caller's rows before they are described, so a guest's own row reads
        // "YOU" and not a shortened guest name.
        own->firstName = "YOU";
        ownIndex = static_cast<int>(own - rows.begin());
        delayedCall(filling, snapDelay, [this, index = *ownIndex] { ShowLBUserStickyScore(index); });
    }

    // The player's row must exist before the list can scroll to it.
    ListViewManager& list = *view->lvLeaderboard;
    list.initListviewManager(count, !ownIndex);
    list.OnLeftImageClick.add(this, &LeaderBoardScreen::onListViewImageClick);
    for (int index = 0; index < count; ++index) list.addItem(describeRow(rows[index], index));
    list.itemsCompleted();
    // At once too, so that the board opens at the player's row rather than jumping there once it is shown.
    if (ownIndex) ShowLBUserStickyScore(*ownIndex);
}

ListViewItemDesc LeaderBoardScreen::describeRow(const LeaderBoard& row, int index) const {
    // An empty `ownIndex` equals no index, so without the player in the list no row counts as
    // their own.
    const bool isOwn = index == ownIndex;
    // A stored board may be older than the player's choice of avatar.
    const int avatar = isOwn ? ownAvatarNumber() : avatarNumber(row.avatar);
    // Ranks are positions counted from 1: index 0 shows "1". An image address of "0" means no
    // picture.
    return {.rowIndex = std::to_string(index + 1),
            .leftImage1Url = row.userImgUrl == "0" ? std::string() : row.userImgUrl.str(),
            .leftText1 = getPlayerName(row.firstName, Globals::DevUser()),
            .rightText1 = grouped(row.score),
            .leftImage1Sprite = avatarSprite(avatar),
            .leftImage2Sprite = getUserFlag(row.country),
            .backgroundSprite = LeaderBoardLayout::rowBackground(isOwn),
            .hiddenField1 = row.userId};
}

Sprite LeaderBoardScreen::getUserFlag(const std::string& country) const {
    // On the country board the selected tab's flag serves for each row, so `showOwnCountry` must
    // have set it before the rows are made.
    return displayLBType == LeaderBoardTypes::COUNTRY ? view->tabFlagImage->sprite : countryFlag(country);
}

void LeaderBoardScreen::ShowLBUserStickyScore(int index) {
    ListViewManager& list = *view->lvLeaderboard;
    // Index 7 does not scroll, index 8 snaps to row 4, and index 20 to row 16.
    if (index >= rowsInView) list.snapTo(list.itemList()[index - rowsAboveOwn]->node());
    list.SetUpLBForUserStickyScore(index, true);
}

// For a player outside the list: the rank comes from the record, not from a position, and the
// avatar from the current choice, not from the record.
void LeaderBoardScreen::populateUserLBData(const LeaderBoard& userData) {
    view->userLB->show({.rowIndex = fmt::format("Rank:\n{}", userData.rank),
                        .leftText1 = "You",
                        .rightText1 = grouped(userData.score),
                        .leftImage1Sprite = avatarSprite(ownAvatarNumber()),
                        .leftImage2Sprite = getUserFlag(userData.country),
                        .backgroundSprite = LeaderBoardLayout::rowBackground(true)},
                       {});
}

void LeaderBoardScreen::refreshOwnPictures() {
    const Sprite avatar = avatarSprite(ownAvatarNumber());
    view->userImage->sprite = view->userLB->leftImage->sprite = avatar;
    // On opening, `Init` calls this before it loads a board, when there may be no own row to
    // repaint.
    if (!ownIndex) return;

    const ListViewManager& list = *view->lvLeaderboard;
    for (ListviewItem* row : {list.itemList()[*ownIndex], list.generatedItem()}) {
        if (!row) continue;
        // Starts from what the row already shows, so that its name, score and rank survive the
        // change of picture.
        ListViewItemDesc item = row->shown();
        item.leftImage1Sprite = avatar;
        row->show(item, list.playerPlaceHolder);
    }
}

void LeaderBoardScreen::onListViewImageClick(const std::string& /*id*/) {
    if (Globals::DevUser()) playClick();
}

}  // namespace pellora

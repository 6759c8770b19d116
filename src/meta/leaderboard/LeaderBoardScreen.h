// The best hundred players of the league, the world or the player's country, with the player's own rank.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/records/LeaderBoard.h"
#include "foundation/screens/ClosableScreen.h"
#include "meta/leaderboard/LeaderBoardLayout.h"

namespace pellora {

/// Takes a `LeaderboardData`. A board's type is one of `LeaderBoardTypes`.
class LeaderBoardScreen : public ClosableScreen {
public:
    LeaderBoardScreen() : ClosableScreen(ScreenType::LeaderBoard) {}

    void Init(const std::any& data) override;
    void CleanUp() override;
    void OnBtnBack() override;

    // For controls that the layout does not offer at present.

    void onBtnWeeklyClick() { onBtnPeriodClick(LeaderBoardTypes::WEEKLY); }
    void onBtnMonthlyClick() { onBtnPeriodClick(LeaderBoardTypes::MONTHLY); }
    void onBtnFriendsClick() { playClick(); }
    void onBtnByTop100Click() { onBtnTabClick(getSelectedLBType(true)); }
    void onBtnLBScoreModeClick();
    const char* scoreBtnStatusText() const { return isFullScoreDisplayStatus ? "Short Score" : "Full Score"; }
    void onSocialLoginPop();
    void refreshListViewScroll() const { view->lvLeaderboard->refreshListViewScroll(); }
    /// The selected tab's board: its best hundred, or the ranks around the player.
    int getSelectedLBType(bool isTop100) const;

private:
    using Rows = std::vector<LeaderBoard>;

    // Opening, tabs and closing.

    void onCreate() override;
    void showOwnCountry();
    void startAnim();
    void onBtnByGroupClick() { onBtnTabClick(LeaderBoardTypes::GROUP); }
    void onBtnGlobalClick() { onBtnTabClick(LeaderBoardTypes::GLOBAL); }
    void onBtnByCountryClick() { onBtnTabClick(LeaderBoardTypes::COUNTRY); }
    void onBtnTabClick(int type);
    void onBtnPeriodClick(int type);
    void setCurrentLBBtn(int type);
    void updateButtonColors(const Button* activeButton);
    void checkAndShowNameChangeDialog();
    void onBtnUserImageClick();
    void pop();
    void popIfNothingShown();

    // Loading, in LeaderBoardLoading.cpp.

    void loadLeaderboard(int type, bool isFirst);
    bool checkAndLoadOfflineLB(int type, bool isFirst);
    void FetchLBDataFromCloud();
    void getLeaderboardCallback(Rows rows);
    void onBoardFailed(const std::string& reason);
    void onErrorInfoDialogPop() { popIfNothingShown(); }
    /// Fills the list, and asks for the rank of a player who is not in it.
    void loadLBUI(Rows& rows);
    void FetchOwnRank();
    void getMyLeaderBoardRankCallback(const LeaderBoard& row);
    void onLoaderPop();
    /// Gives the request up and leaves the screen open.
    void onLoaderPop_Leaderboard();
    void popLoader();

    // The rows, in LeaderBoardRows.cpp.

    void populateLVLeaderboard(Rows& rows);
    ListViewItemDesc describeRow(const LeaderBoard& row, int index) const;
    Sprite getUserFlag(const std::string& country) const;
    void ShowLBUserStickyScore(int index);
    void populateUserLBData(const LeaderBoard& userData);
    /// After the player may have chosen another avatar.
    void refreshOwnPictures();
    void onListViewImageClick(const std::string& id);

    std::optional<LeaderBoardLayout> view;

    /// Owns the answers and timers of the board last asked for, so that no late one can pass for another's.
    Scope request;
    /// Owns the timers of the rows on screen.
    Scope filling;
    /// Owns the timers of this opening.
    Scope opening;

    int calledLBType = LeaderBoardTypes::WEEKLY;
    /// The board whose tab is selected.
    int displayLBType = 0;
    bool isLoaderShown = false;
    bool isOneTimeLoaded = false;
    bool isNameChangedScreenShown = false;
    bool isFullScoreDisplayStatus = false;
    /// Where the player stands in the list, if they are in it.
    std::optional<int> ownIndex;
    std::string eventVal2;
    /// Set when the screen closes by shrinking towards that point.
    std::optional<Vec2> targetPos;
    bool isClosing = false;
};

}  // namespace pellora

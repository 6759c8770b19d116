// The look of the leaderboard screen.
#pragma once

#include "engine/kit/Frames.h"
#include "foundation/list/ListViewManager.h"

namespace pellora {

/// Builds the widgets under the screen's node, and moves them about. It knows nothing of boards.
class LeaderBoardLayout {
public:
    explicit LeaderBoardLayout(Node& screen);

    /// Leaves room for the home tab bar, or takes it back.
    void setBottomBar(bool shown);
    /// Shortens the list and brings `userLB` in under it.
    void raiseOwnRank();
    void hideOwnRank();

    static Sprite rowBackground(bool isOwnRow);

    kit::Page& page;
    /// Opens the nickname dialog.
    Button* btnUserImage = nullptr;
    Image* userImage = nullptr;

    /// The selected tab is the one that is not interactable.
    Button* btnGroup = nullptr;
    Button* btnGlobal = nullptr;
    Button* btnCountry = nullptr;
    Image* tabFlagImage = nullptr;
    Text* countryText = nullptr;

    ListViewManager* lvLeaderboard = nullptr;
    /// Shown in place of the rows on a board that has none.
    Node* emptyNotice = nullptr;
    /// Shown under the rows on a board that holds only the player.
    Node* loneNotice = nullptr;
    /// The player's row when they are not among the listed ones.
    ListviewItem* userLB = nullptr;

private:
    void addUserImage();
    void addTabs();
    void addList();
    void addEmptyNotice();
    void addLoneNotice();
    void setListBottom(float inset);

    Node* listRect = nullptr;
};

}  // namespace pellora

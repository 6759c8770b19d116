// The copy of the player's row that stays in sight while the row itself is scrolled away.
#include "engine/ui/Layout.h"
#include "foundation/list/ListViewManager.h"

namespace pellora {

void ListViewManager::SetUpLBForUserStickyScore(int index, bool showStickyScore) {
    clearStickyScore();
    // The call is often a delayed one, and the list may have been filled anew since.
    if (!showStickyScore || index < 0 || index >= itemIndex_) return;
    userScore_ = itemList_[index];
    layoutNow(scrollRect_->node());
    LBUserStickyScore();
}

void ListViewManager::CheckIfShowLBUserStickyScore() {
    if (userScore_) LBUserStickyScore();
}

void ListViewManager::clearStickyScore() {
    userScore_ = nullptr;
    unpin();
}

void ListViewManager::LBUserStickyScore() {
    Node* refPoint = passedRefPoint();
    if (pinnedAt_ == refPoint) return;
    unpin();
    if (refPoint) pinAt(*refPoint);
}

// The limits are measured afresh each time, because the screen slides and the list changes its height.
Node* ListViewManager::passedRefPoint() const {
    const auto heightOf = [](const ListviewItem* row) { return row->node().worldPosition().y; };
    const float pitch = itemIndex_ < 2 ? 0 : heightOf(itemList_[0]) - heightOf(itemList_[1]);
    if (heightOf(userScore_) > topRefPoint->worldPosition().y) return topRefPoint.get();
    if (heightOf(userScore_) < bottomRefPoint->worldPosition().y + pitch / 2) return bottomRefPoint.get();
    return nullptr;
}

void ListViewManager::pinAt(Node& refPoint) {
    const int place = userScore_->indexNo;
    ListviewItem& copy = itemPrefab_(*refPoint.parent(), selectPrefabForLB(place));
    copy.node().placeLike(refPoint);
    bind(copy, place, userScore_->shown());
    generatedItem_ = copy;
    pinnedAt_ = refPoint;
}

void ListViewManager::unpin() {
    if (generatedItem_) generatedItem_->node().setActive(false).destroy();
    generatedItem_ = nullptr;
    pinnedAt_ = nullptr;
}

}  // namespace pellora

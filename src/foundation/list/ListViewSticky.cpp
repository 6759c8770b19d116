// The copy of the player's row that stays in sight while the row itself is scrolled away.
#include <algorithm>

#include "engine/scene/Camera.h"
#include "engine/ui/Layout.h"
#include "foundation/list/ListViewManager.h"

namespace pellora {

namespace {
/// Canvas units between the pinned copy and the rows that are still fully shown.
constexpr float pinGapUnits = 12;
}  // namespace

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
    if (pinnedAt_ != refPoint) {
        unpin();
        if (refPoint) pinAt(*refPoint);
    }
    fadeRowsUnderPin();
}

// A row that slides under the pinned copy fades out on its way, so that no half row of text peeks out beside
// the copy; it is gone once half of it is under.
void ListViewManager::fadeRowsUnderPin() {
    const Rect pin = generatedItem_ ? generatedItem_->node().worldBounds() : Rect{};
    const bool atTop = pinnedAt_ == topRefPoint;
    const float pinGap = pinGapUnits * Canvas::pixelsPerUnit();
    for (ListviewItem* row : itemList_) {
        float shown = 1;
        if (generatedItem_) {
            const Rect box = row->node().worldBounds();
            const float under = atTop ? box.max.y - (pin.min.y - pinGap) : (pin.max.y + pinGap) - box.min.y;
            const float half = box.size().y / 2;
            if (half > 0) shown = std::clamp(1 - under / half, 0.0f, 1.0f);
        }
        row->node().alpha = shown;
    }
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
    fadeRowsUnderPin();
}

}  // namespace pellora

// The pool of rows, filling it and scrolling it.
#include "foundation/list/ListViewManager.h"

#include "engine/ui/Layout.h"

namespace pellora {

namespace {
// With 20 rows bound at once, a list of 100 leaves 80 waiting: 8 batches, so about two seconds.
constexpr int batchSize = 10;
constexpr float batchSeconds = 0.25f;
constexpr int podiumRows = 3;
}  // namespace

void ListViewManager::onCreate() {
    scrollRect_->onScroll.add(this, &ListViewManager::CheckIfShowLBUserStickyScore);
}

void ListViewManager::createItems(int noOfItems) {
    for (int made = 0; made < noOfItems; ++made) {
        if (!createSingelItem()) return;
    }
}

bool ListViewManager::createSingelItem() {
    if (!itemPrefab_) {
        logError("new components Instantiate error");
        return false;
    }
    // A row's look is fixed when it is made. That works because the pool never reorders, so its
    // index here remains its place in every later fill.
    itemList_.push_back(&itemPrefab_(scrollRect_->content(), selectPrefabForLB(poolSize())));
    return true;
}

// On a leaderboard, places 0, 1 and 2 map to themselves, then 3, 4, 5, 6 become 3, 4, 3, 4.
int ListViewManager::selectPrefabForLB(int place) const {
    if (!isLeaderBoard || place < podiumRows) return place;
    return podiumRows + (place - podiumRows) % 2;
}

void ListViewManager::initListviewManager(int itemsCount, bool isDelayUsed) {
    clearStickyScore();
    OnRightBtnClick.clear();
    OnLeftImageClick.clear();
    // A batch sequence left from the last fill would otherwise bind the new descriptions early.
    batches_.cancelAll();
    itemDescList_.clear();
    isDelayUsed_ = isDelayUsed;
    itemIndex_ = 0;
    if (loadedItemCount > poolSize()) logError("Make Sure that loadedItemCount <= itemList.Count");

    const bool growsLater = isDelayUsed && itemsCount > poolSize();
    const int shownNow = growsLater ? std::min(itemsCount, loadedItemCount) : itemsCount;
    // Negative when the pool is already large enough, and then `createItems` makes nothing. A
    // deferred fill of 50 with a pool of 20 also makes none here; the other 30 are made as their
    // batches bind.
    createItems(shownNow - poolSize());
    for (int place = 0; place < poolSize(); ++place) itemList_[place]->node().setActive(place < shownNow);
}

void ListViewManager::addItem(const ListViewItemDesc& item) {
    // `itemIndex_` stays at `loadedItemCount` until the batches run, so later rows all queue and
    // keep their order.
    if (isDelayUsed_ && itemIndex_ >= loadedItemCount) {
        itemDescList_.push_back(item);
    } else {
        setData(item);
    }
}

void ListViewManager::itemsCompleted() {
    refreshListViewScroll();
    if (isDelayUsed_) startSequence(batches_, createNewItem());
}

Sequence ListViewManager::createNewItem() {
    while (!itemDescList_.empty()) {
        co_await gameSeconds(batchSeconds);
        for (int count = 0; count < batchSize && !itemDescList_.empty(); ++count) {
            setData(itemDescList_.front());
            itemDescList_.pop_front();
        }
    }
}

void ListViewManager::setData(const ListViewItemDesc& item) {
    // If no row can be made, the item is dropped and the index does not advance.
    if (itemIndex_ == poolSize() && !createSingelItem()) return;
    ListviewItem& row = *itemList_[itemIndex_];
    row.node().setActive(true);
    bind(row, itemIndex_++, item);
}

// Also fills the pinned copy, which gets the same place and listeners as the row it stands for.
void ListViewManager::bind(ListviewItem& row, int place, const ListViewItemDesc& item) {
    row.indexNo = place;
    row.show(item, playerPlaceHolder);
    if (row.leftImageButton) addLeftBtnListner(item.hiddenField1, *row.leftImageButton);
    if (row.rightButton) addRightBtnListner(item.rightBtnText, item.hiddenField1, *row.rightButton);
}

void ListViewManager::addRightBtnListner(const std::string& caption, const std::string& id, Button& button) {
    button.onClick.clear();
    // The strings are captured by value, since a queued description is popped right after its row
    // is bound.
    button.onClick.add(this, [this, caption, id] { onRightBtnClick(caption, id); });
}

void ListViewManager::addLeftBtnListner(const std::string& id, Button& button) {
    button.onClick.clear();
    button.onClick.add(this, [this, id] { onLeftBtnClick(id); });
}

void ListViewManager::refreshListViewScroll() {
    scrollRect_->setOffset(0);
}

void ListViewManager::snapTo(const Node& target) {
    // Rows may have been added or resized since the last layout, and the positions below must be
    // current. A row 100 high with its middle 500 below the content's top gives an offset of 400.
    layoutNow(scrollRect_->node());
    const float belowTop = scrollRect_->content().rect().max.y - target.localPosition().y;
    scrollRect_->setOffset(belowTop - target.size().y);
}

}  // namespace pellora

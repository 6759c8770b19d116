// A scrolling list that fills a pool of rows from descriptions, and can pin one row to its edges.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/time/Sequence.h"
#include "engine/ui/ScrollView.h"
#include "foundation/list/ListviewItem.h"

namespace pellora {

/// Set it up once: put it on or above a vertical scroll view whose content has a `VerticalLayout` with
/// `fitContent`, set the fields, and call `createItems(loadedItemCount)`. Each fill is then
/// `initListviewManager`, listening to the events, `addItem` for each row, and `itemsCompleted`.
class ListViewManager : public Component {
public:
    /// Builds an empty row under `parent`, with the look of the row at that place in the list.
    using RowTemplate = std::function<ListviewItem&(Node& parent, int place)>;

    ListViewManager(ScrollView& view, RowTemplate row) : scrollRect_(view), itemPrefab_(std::move(row)) {}

    /// Shown by a left image while it loads, or if it has no picture.
    Sprite playerPlaceHolder;
    /// On: the first three rows may each have a look of their own, and the others alternate between two.
    bool isLeaderBoard = true;
    /// How many rows a deferred fill binds at once.
    int loadedItemCount = 20;
    /// Row-sized nodes outside the scrolled content, where the pinned copy goes.
    Handle<Node> topRefPoint;
    Handle<Node> bottomRefPoint;

    /// With the button's caption and the row's `hiddenField1`.
    Event<const std::string&, const std::string&> OnRightBtnClick;
    /// With the row's `hiddenField1`.
    Event<const std::string&> OnLeftImageClick;

    /// The pool in display order, with the hidden rows. It only grows.
    const std::vector<ListviewItem*>& itemList() const { return itemList_; }
    void createItems(int noOfItems);

    /// Ends the last fill, with its listeners and its pinned row. With `isDelayUsed`, the rows beyond
    /// `loadedItemCount` follow in batches after `itemsCompleted`.
    void initListviewManager(int itemsCount, bool isDelayUsed);
    void addItem(const ListViewItemDesc& item);
    void itemsCompleted();

    /// Scrolls to the top.
    void refreshListViewScroll();
    /// Scrolls a row's middle to one row's height below the top edge, as far as the ends allow.
    void snapTo(const Node& target);

    /// While that row is scrolled past a reference point, a copy of it stays there.
    void SetUpLBForUserStickyScore(int index, bool showStickyScore);
    /// Runs by itself whenever the rows move.
    void CheckIfShowLBUserStickyScore();
    void clearStickyScore();
    /// The pinned copy, or null.
    ListviewItem* generatedItem() const { return generatedItem_.get(); }

private:
    void onCreate() override;

    int poolSize() const { return static_cast<int>(itemList_.size()); }
    bool createSingelItem();
    /// The place whose look the row at `place` takes.
    int selectPrefabForLB(int place) const;
    void setData(const ListViewItemDesc& item);
    void bind(ListviewItem& row, int place, const ListViewItemDesc& item);
    void addRightBtnListner(const std::string& caption, const std::string& id, Button& button);
    void addLeftBtnListner(const std::string& id, Button& button);
    void onRightBtnClick(const std::string& caption, const std::string& id) const {
        OnRightBtnClick.raise(caption, id);
    }
    void onLeftBtnClick(const std::string& id) const { OnLeftImageClick.raise(id); }
    Sequence createNewItem();

    void LBUserStickyScore();
    /// The reference point that the player's row has passed, or null while the row is between them.
    Node* passedRefPoint() const;
    void pinAt(Node& refPoint);
    void unpin();
    void fadeRowsUnderPin();

    Handle<ScrollView> scrollRect_;
    RowTemplate itemPrefab_;
    std::vector<ListviewItem*> itemList_;

    /// The next row to bind.
    int itemIndex_ = 0;
    bool isDelayUsed_ = false;
    /// Waiting for their batch.
    std::deque<ListViewItemDesc> itemDescList_;
    Scope batches_;

    /// The player's own row, while the pinned copy is switched on.
    ListviewItem* userScore_ = nullptr;
    Handle<ListviewItem> generatedItem_;
    Handle<Node> pinnedAt_;
};

}  // namespace pellora

/*
 * Looks for a scroll view among its parents when enabled, then copies that width on each late
 * update and keeps its own height.
 */
#include "foundation/widgets/UpdateScrollRectChildWidth.h"

#include "engine/ui/ScrollView.h"

namespace pellora {

void UpdateScrollRectChildWidth::onEnable() {
    if (!_scrollRectRectTransform) {
        if (const auto* view = node().getInParents<ScrollView>()) _scrollRectRectTransform = view->node();
    }
    matchWidth();
}

void UpdateScrollRectChildWidth::matchWidth() const {
    if (_scrollRectRectTransform) node().sized(_scrollRectRectTransform->size().x, node().size().y);
}

}  // namespace pellora

#pragma once

#include "engine/scene/Node.h"
#include "platform/store/Store.h"

namespace pellora::platform {

/// The test store's sheet, with the buttons "store-buy" and "store-cancel". Buying swaps both for a spinner.
void layOutStoreSheet(Node& canvas, const Product& product, Action onBuy, Action onCancel);

}  // namespace pellora::platform

/*
 * Turns products into row descriptions without touching any node. Both lists sort their own copy
 * and start from the same basic row, then overwrite what differs for a video, the ad-free offer or
 * a catalogue price. The hidden fields carry the id and the type along, for naming and dressing
 * the button later.
 */
#include "meta/shop/ShopRows.h"

#include <algorithm>
#include <array>

#include "engine/core/Strings.h"
#include "meta/shop/StoreScreen.h"

namespace pellora {

namespace {
constexpr std::array leftImageSprites{"shop/pack-handful", "shop/pack-pouch", "shop/pack-bucket",
                                      "shop/pack-stash"};

// Has to be stable, or products with equal `iapOrder` could swap places between two fills.
void sortByOrder(std::vector<IAPProductDef>& products) {
    std::stable_sort(products.begin(), products.end(),
                     [](const IAPProductDef& a, const IAPProductDef& b) { return a.iapOrder < b.iapOrder; });
}

ListViewItemDesc packRow(const IAPProductDef& product, size_t picture) {
    ListViewItemDesc row;
    row.leftText1 = grouped(product.qty);
    row.leftText2 = product.name.str();
    // The remainder wraps round the four pictures: 3 gives the stash, 4 the handful again. It also
    // keeps the index in range.
    row.leftImage1Sprite = Sprite::art(leftImageSprites[picture % leftImageSprites.size()]);
    row.leftImageMaskStatus = true;
    row.rightImage1Sprite = Sprite::art("gem");
    row.rightBtnText = shownPrice(product);
    row.hiddenField1 = product.productId.str();
    // The type travels as text, and the layout compares it with the text of `VIDEOAD`; both sides
    // must write it the same way.
    row.hiddenField2 = std::to_string(product.type);
    return row;
}
}  // namespace

std::vector<ListViewItemDesc> shopRows(std::vector<IAPProductDef> products) {
    sortByOrder(products);
    std::vector<ListViewItemDesc> rows;
    // Counts packs, not rows. For a pack, a video and a pack, the packs get pictures 0 and 1, so
    // the row between them does not use one up.
    size_t packs = 0;
    for (const IAPProductDef& product : products) {
        ListViewItemDesc& row = rows.emplace_back(packRow(product, packs));
        if (product.type == IAPProductType::VIDEOAD) {
            row.rightBtnText = "Free";
            row.leftImage1Sprite = Sprite::art("shop/video");
            row.leftImageMaskStatus = false;
        } else if (product.type == IAPProductType::ADFREE) {
            row.leftText1 = "Ad Free";
            row.leftImage1Sprite = Sprite::art("shop/adfree");
            row.rightImage1Sprite = Sprite::art("shop/crown");
            row.leftImageMaskStatus = false;
        } else {
            ++packs;
        }
    }
    return rows;
}

std::vector<ListViewItemDesc> localPackRows(std::vector<IAPProductDef> products) {
    sortByOrder(products);
    std::vector<ListViewItemDesc> rows;
    for (const IAPProductDef& product : products) {
        // A negative order would turn into a huge `size_t`, so it counts as 0. An order of 6 gives
        // picture 6 % 4 = 2, the bucket.
        ListViewItemDesc& row = rows.emplace_back(packRow(product, std::max(product.iapOrder, 0)));
        row.leftText1 = std::to_string(product.qty) + " diamonds";
        row.rightText1 = product.price.str();
        // The video has no price, so its button stays blank.
        row.rightBtnText = product.type == IAPProductType::VIDEOAD ? "" : product.price.str();
    }
    return rows;
}

}  // namespace pellora

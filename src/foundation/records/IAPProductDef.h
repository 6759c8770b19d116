// One product of the shop's catalogue.
#pragma once

#include <string_view>

#include "foundation/json/Fields.h"
#include "foundation/text/NullableText.h"

namespace pellora {

namespace IAPProductType {
inline constexpr int VIDEOAD = 0;
inline constexpr int COINS = 10;
inline constexpr int PAUSES = 20;
inline constexpr int ADFREE = 30;
inline constexpr int ADFREE_1_MONTH = 31;
inline constexpr int ADFREE_6_MONTH = 32;
inline constexpr int ADFREE_12_MONTH = 33;
inline constexpr int UNLIMITED = 99;
inline constexpr int Hammer_2x2 = 51;
inline constexpr int Hammer_3x3 = 52;
inline constexpr int Hammer_5x5 = 53;
inline constexpr int Hammer_RowxCol = 54;
inline constexpr int Rotation_1 = 61;
inline constexpr int Hammer = 40;
inline constexpr int Rotate = 41;
inline constexpr int Shuffle = 42;
}  // namespace IAPProductType

struct IAPProductDef {
    NullableText productId;
    NullableText name;
    /// The text of its badge.
    NullableText tag;
    /// Shown until the store's own price is known.
    NullableText price;
    NullableText img;
    /// What it grants, and what it grants instead while a discount is active.
    int qty = 0;
    int discQty = 0;
    int status = 0;
    /// One of `IAPProductType`.
    int type = 0;
    /// Its place in the shop, ascending.
    int iapOrder = 0;
    int isDiscAvailable = 0;
    int isDiscActive = 0;
    /// The store's price, in the player's currency.
    NullableText localPrice;

    static constexpr std::string_view entryKey = "productId";

    RECORD_FIELDS(productId, name, tag, price, img, qty, discQty, status, type, iapOrder, isDiscAvailable,
                  isDiscActive, localPrice)
};

}  // namespace pellora

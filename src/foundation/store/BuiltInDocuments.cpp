/*
 * Supplies the features config and product catalogue that stand in for stored ones.
 * `DatabaseManager` asks for the config when its key is absent, and for the catalogue when the
 * stored one is absent, empty or damaged. Each call builds a new vector, so a caller can change
 * its copy freely.
 */
#include "foundation/store/BuiltInDocuments.h"

#include "foundation/records/FeaturesTypes.h"
#include "foundation/state/Constants.h"

namespace pellora {

std::vector<FeaturesConfig> defaultFC() {
    // The list has a single record, and a field not named here keeps the default of its type.
    // `tag5` is JSON inside a string: the two raw literals join into one array of two objects, so
    // the comma that ends the first piece is needed.
    return {{
        .type = FeaturesTypes::GameParam,
        .title = "GameParam",
        .status = Status::YES,
        .tag1 = "0.4",
        .tag2 = "0.4",
        .tag3 = "-100",
        .tag4 = "0.4",
        .tag5 = R"([{"name":"Score1MPercentage","FcData":"150","status":"100"},)"
                R"({"name":"Score100KPercentage","FcData":"75","status":"100"}])",
        .createdAt = "2016-09-28 15:26:49",
        .actDt = Constants::DefaultDateTime,
        .minVersion = 100,
        .os = "all",
    }};
}

// Row order matters, because `GetIAPProductByType` returns the first match: with these rows
// `ADFREE` gives "pellora111" at "$6.99" and `COINS` gives "pellora1".
std::vector<IAPProductDef> IAPs_Defualt() {
    using IAPProductType::ADFREE;
    using IAPProductType::COINS;
    constexpr int yes = Status::YES;
    constexpr int no = Status::NO;
    // A default `NullableText` is null, which is stored differently from "" and does not equal it,
    // so `none` and "" are not interchangeable in the table.
    const NullableText none;
    // The three ad-free rows are one offer, at the prices of three groups of countries.
    // clang-format off
    return {
        // productId   name                   tag     price    img   qty   discQty status type  order discount
        {"pellora111", "AdFree Forever",      none,   "$6.99", "",   1,    0,      yes,   ADFREE, 0,  no},
        {"pellora112", "AdFree Forever",      none,   "$2.99", "",   1,    1000,   yes,   ADFREE, -1, no},
        {"pellora113", "AdFree Forever",      none,   "$0.99", "",   1,    1000,   yes,   ADFREE, -2, no},
        {"pellora1",   "Handful of Diamonds", "",     "$0.99", none, 100,  1000,   yes,   COINS,  1,  no},
        {"pellora2",   "Pouch of Diamonds",   "",     "$2.99", none, 600,  600,    yes,   COINS,  2,  no},
        {"pellora3",   "Bucket of Diamonds",  "",     "$4.99", none, 1200, 5000,   yes,   COINS,  3,  no},
        {"pellora4",   "Stash of Diamonds",   "-10%", "$9.99", none, 2500, 11000,  yes,   COINS,  4,  no},
    };
    // clang-format on
}

}  // namespace pellora

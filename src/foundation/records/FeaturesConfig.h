// The features config, the app's remote switchboard, as it is stored.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/json/Fields.h"
#include "foundation/records/Status.h"
#include "foundation/text/NullableText.h"

namespace pellora {

/// The dates `dt` and `actDt` are tick counts in decimal.
struct FeaturesConfig {
    /// One of `FeaturesTypes`.
    int type = 0;
    NullableText title;
    int status = 0;
    /// The type says what these mean. A list or an object is held as JSON text.
    NullableText tag1;
    NullableText tag2;
    NullableText tag3;
    NullableText tag4;
    NullableText tag5;
    NullableText dt;
    int isDel = 0;
    NullableText updatedAt;
    NullableText createdAt;
    std::int64_t ts = 0;
    NullableText actDt;
    int minVersion = 0;
    NullableText os;

    static constexpr std::string_view entryKey = "type";

    RECORD_FIELDS(type, title, status, tag1, tag2, tag3, tag4, tag5, dt, isDel, updatedAt, createdAt, ts,
                  actDt, minVersion, os)
};

/// One remote game parameter; the `GameParam` record holds a list of them in `tag5`.
struct Game_Config {
    NullableText name = "";
    NullableText fcData = "";
    int status = Status::NO;

    static constexpr std::string_view entryKey = "name";

    RECORD_FIELDS(name, fcData, status)
};

}  // namespace pellora

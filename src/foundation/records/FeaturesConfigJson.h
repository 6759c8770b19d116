// A features-config record as it arrives from the remote config.
#pragma once

#include "engine/time/DateTime.h"
#include "foundation/records/FeaturesConfig.h"
#include "platform/storage/JsonValue.h"

namespace pellora {

struct FeaturesConfigJson {
    int type = 0;
    NullableText title;
    int status = 0;
    JsonValue tag1;
    JsonValue tag2;
    JsonValue tag3;
    JsonValue tag4;
    JsonValue tag5;
    DateTime dt;
    int isDel = 0;
    NullableText updatedAt;
    NullableText createdAt;
    std::int64_t ts = 0;
    DateTime actDt;
    int minVersion = 0;
    NullableText os;

    RECORD_FIELDS(type, title, status, tag1, tag2, tag3, tag4, tag5, dt, isDel, updatedAt, createdAt, ts,
                  actDt, minVersion, os)
};

namespace DataTypeExtension {
/// The form in which it is stored: each tag as its text, each date as its tick count.
FeaturesConfig ToFeatureConfig(const FeaturesConfigJson& remote);
}  // namespace DataTypeExtension

}  // namespace pellora

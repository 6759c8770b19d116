/*
 * Converts a record from its remote form to its stored form. Tags become text through `textForm`
 * and dates become decimal tick counts; the other fields pass unchanged, including a `type` that
 * `FeaturesTypes` does not name.
 */
#include "foundation/records/FeaturesConfigJson.h"

#include "foundation/json/Json.h"

namespace pellora {

FeaturesConfig DataTypeExtension::ToFeatureConfig(const FeaturesConfigJson& remote) {
    // Designated initializers must follow the order in which `FeaturesConfig` declares its fields.
    return {
        .type = remote.type,
        .title = remote.title,
        .status = remote.status,
        .tag1 = textForm(remote.tag1),
        .tag2 = textForm(remote.tag2),
        .tag3 = textForm(remote.tag3),
        .tag4 = textForm(remote.tag4),
        .tag5 = textForm(remote.tag5),
        .dt = std::to_string(remote.dt.ticks),
        .isDel = remote.isDel,
        .updatedAt = remote.updatedAt,
        .createdAt = remote.createdAt,
        .ts = remote.ts,
        .actDt = std::to_string(remote.actDt.ticks),
        .minVersion = remote.minVersion,
        .os = remote.os,
    };
}

}  // namespace pellora

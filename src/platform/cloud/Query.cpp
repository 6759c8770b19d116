/*
 * Collects the parts of a query without running or checking it. Each where adds a filter, while a
 * repeated call of the other methods replaces the earlier value.
 */
#include "platform/cloud/Query.h"

#include <algorithm>

#include "platform/cloud/Document.h"

namespace pellora::platform {

Query& Query::where(std::string field, Is comparison, const Scalar& operand) {
    filters.push_back({std::move(field), comparison, operand});
    return *this;
}

Query& Query::orderBy(std::string field, Direction direction) {
    order = Order{std::move(field), direction};
    return *this;
}

Query& Query::limit(int count) {
    // A limit of -5 becomes 0, which asks for no documents; an unset maxCount means no limit.
    maxCount = std::max(count, 0);
    return *this;
}

Query& Query::startAt(const Document& first) {
    start = Start{first.id, std::nullopt};
    if (!order || !first.fields.contains(order->field)) return *this;

    const Fields& position = first.fields.at(order->field);
    // Whole numbers stay integers, because a double is exact only up to 2^53. Without a number in
    // the order's field, only the id marks the start.
    if (position.is_number_integer()) start->position = position.get<std::int64_t>();
    if (position.is_number_float()) start->position = position.get<double>();
    return *this;
}

Query& Query::askedBy(std::string userId) {
    asker = std::move(userId);
    return *this;
}

}  // namespace pellora::platform

// Which documents of a collection are asked for, and in which order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Scalar.h"

namespace pellora::platform {

struct Document;

enum class Is { Equal, Less, AtMost, Greater, AtLeast };
enum class Direction { Ascending, Descending };

/// Built in a chain:
/// `Query("Scores").where("hidden", Is::Equal, 0).orderBy("best", Direction::Descending).limit(100)`.
/// A field name is made of ASCII letters, digits and underscores; a query with any other fails.
struct Query {
    struct Filter {
        std::string field;
        Is comparison = Is::Equal;
        Scalar operand;
    };
    struct Order {
        std::string field;
        Direction direction = Direction::Ascending;
    };
    struct Start {
        std::string id;
        /// The first document's number in the order's field.
        std::optional<Scalar> position;
    };

    explicit Query(std::string collection) : collection(std::move(collection)) {}

    /// A number matches only numbers, and a text only texts, compared byte by byte.
    Query& where(std::string field, Is comparison, const Scalar& operand);
    /// Orders by a number field, then by id in the same direction, and leaves out the documents that have no
    /// number there. Without it the order is by id.
    Query& orderBy(std::string field, Direction direction);
    Query& limit(int count);
    /// Begins with `first` and leaves out what comes before it. Call it after `orderBy`.
    Query& startAt(const Document& first);
    /// The player who asks. Only their own row of a leaderboard names its player: where others are shown,
    /// a document's id may be a handle that names nobody.
    Query& askedBy(std::string userId);

    std::string collection;
    std::vector<Filter> filters;
    std::optional<Order> order;
    std::optional<int> maxCount;
    std::optional<Start> start;
    std::optional<std::string> asker;
};

}  // namespace pellora::platform

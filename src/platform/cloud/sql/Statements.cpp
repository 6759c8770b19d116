/*
 * Builds the SQL text and the parameter list for the schema and for queries. A Selection writes
 * everything from FROM onwards and collects the values as it goes, and findStatement() and
 * countStatement() put it into their own SELECT. Index columns and query conditions both get their
 * field expressions from fieldExpression(), so that they are spelt alike and the database can
 * match them.
 */
#include "platform/cloud/sql/Statements.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/cloud/Query.h"

namespace pellora::platform {

namespace {

// The name ends up inside quotes in the SQL text, where it cannot be bound. "maxScore" passes,
// while "", "a.b" and "it's" do not. The ranges are written out so that the locale has no say.
bool isFieldName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// The pattern comes from the dialect at run time and may hold `{0}` several times; each is
// replaced by the same checked name.
std::string fieldExpression(std::string_view pattern, std::string_view field) {
    if (!isFieldName(field)) throw std::runtime_error(fmt::format("\"{}\" is not a field name", field));
    return fmt::format(fmt::runtime(pattern), field);
}

std::string_view operatorOf(Is comparison) {
    switch (comparison) {
        case Is::Less: return "<";
        case Is::AtMost: return "<=";
        case Is::Greater: return ">";
        case Is::AtLeast: return ">=";
        case Is::Equal: break;
    }
    return "=";
}

/// Writes the part of a SELECT that follows its columns.
class Selection {
public:
    // The order of the steps here is the order of the parameters. For the collection "players" and
    // one filter, maxScore at least 100, the text ends in `collection = $1 AND (...) >= $2` and
    // the parameters are "players" and 100. The query and the dialect are held by reference and
    // must outlive the selection.
    Selection(const Query& query, const SqlDialect& dialect) : query_(query), dialect_(dialect) {
        text_ = "FROM documents WHERE collection = " + bind(query.collection);
        for (const Query::Filter& filter : query.filters) addFilter(filter);
        // Drops documents whose order field is missing or not a number, so that NULL never takes
        // part in the sorting or in the comparison with the start.
        if (query.order) text_ += fmt::format(" AND {} IS NOT NULL", orderKey());
        if (query.start) addStart(*query.start);
    }

    void addOrder() {
        // The id settles ties and runs in the same direction as the key. That makes the order
        // total and lets addStart() compare the pair (key, id) as one.
        text_ += query_.order
                     ? fmt::format(" ORDER BY {0} {1}, id {1}", orderKey(), descending() ? "DESC" : "ASC")
                     : " ORDER BY id";
    }

    void addLimit() {
        if (query_.maxCount) text_ += " LIMIT " + bind(std::int64_t{*query_.maxCount});
    }

    /// Puts the selection in the place of the `{}` in `pattern`.
    SqlStatement into(fmt::format_string<const std::string&> pattern) const {
        return {fmt::format(pattern, text_), parameters_};
    }

private:
    // The number is the size of the list after the value is added, so the first value is $1. Text
    // must be appended in the order of the calls.
    std::string bind(const Scalar& value) {
        parameters_.push_back(value);
        return fmt::format("${}", parameters_.size());
    }

    bool descending() const { return query_.order->direction == Direction::Descending; }
    std::string orderKey() const { return fieldExpression(dialect_.numberField, query_.order->field); }

    void addFilter(const Query::Filter& filter) {
        // The operand's type picks the expression. A field that holds the other type yields NULL,
        // the comparison is then not true, and the document is left out.
        const bool isText = std::holds_alternative<std::string>(filter.operand);
        const std::string key =
            fieldExpression(isText ? dialect_.textField : dialect_.numberField, filter.field);
        text_ += fmt::format(" AND {} {} {}", key, operatorOf(filter.comparison), bind(filter.operand));
    }

    // The start itself belongs to the result. With a descending order, position 500 and id "b",
    // the rows (500, "b"), (500, "a") and (499, "z") are kept and (500, "c") is not.
    void addStart(const Query::Start& start) {
        if (!query_.order) {
            text_ += " AND id >= " + bind(start.id);
            return;
        }
        if (!start.position) throw std::runtime_error("The first document has no place in the query's order");
        // Bound in a statement of its own because C++ does not fix the order in which arguments
        // are evaluated. Inside the call below, the id could otherwise get the lower number.
        const std::string position = bind(*start.position);
        text_ += fmt::format(" AND ({}, id) {} ({}, {})", orderKey(), descending() ? "<=" : ">=", position,
                             bind(start.id));
    }

    const Query& query_;
    const SqlDialect& dialect_;
    std::string text_;
    std::vector<Scalar> parameters_;
};

}  // namespace

std::vector<SqlStatement> schemaStatements(const SqlDialect& dialect) {
    const auto number = [&](std::string_view field) { return fieldExpression(dialect.numberField, field); };
    const auto text = [&](std::string_view field) { return fieldExpression(dialect.textField, field); };
    const auto boardIndex = [&](std::string_view name, const std::string& columns) {
        return SqlStatement{fmt::format("CREATE INDEX IF NOT EXISTS {} ON documents (collection, {}, {})",
                                        name, number("hideMe"), columns)};
    };

    // One index for each leaderboard. Each ends with the board's other filters, which are then tested without
    // reading a body.
    const std::string byScore = fmt::format("{}, id, {}", number("maxScore"), number("installVersion"));
    // The table must come first, since the indexes refer to it. Its primary key is also what the
    // ON CONFLICT (collection, id) of a write relies on.
    return {
        {fmt::format("CREATE TABLE IF NOT EXISTS documents (collection {0} NOT NULL, id {0} NOT NULL, "
                     "body {1} NOT NULL, PRIMARY KEY (collection, id))",
                     dialect.nameType, dialect.bodyType)},
        boardIndex("documents_global_board", byScore + ", " + text("installDt")),
        boardIndex("documents_country_board", text("country") + ", " + byScore),
        boardIndex("documents_league_board", text("installDt") + ", " + byScore),
    };
}

SqlStatement findStatement(const Query& query, const SqlDialect& dialect) {
    Selection selection(query, dialect);
    selection.addOrder();
    selection.addLimit();
    return selection.into("SELECT id, body {}");
}

SqlStatement countStatement(const Query& query, const SqlDialect& dialect) {
    // The limit sits in the inner SELECT, so it caps the count: with a maxCount of 100 and 250
    // matches the answer is 100. No order is added, as it would not change the number.
    Selection selection(query, dialect);
    selection.addLimit();
    return selection.into("SELECT count(*) FROM (SELECT 1 {}) AS found");
}

}  // namespace pellora::platform

// The SQL for documents and queries. Every value is a bound parameter; only field names, which are checked,
// go into the text, since an index on an expression is used only where that expression is written out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Scalar.h"

namespace pellora::platform {

struct Query;

struct SqlStatement {
    std::string text;
    /// For `$1`, `$2` and so on, which the text mentions first in that order.
    std::vector<Scalar> parameters{};
};

/// Where the databases differ.
struct SqlDialect {
    /// The column types of a name that compares byte by byte, and of a JSON body.
    std::string_view nameType;
    std::string_view bodyType;
    /// Expressions for the field `{0}` of `body` that are NULL unless it holds a number, or a text.
    std::string_view numberField;
    std::string_view textField;
    /// Begins a transaction that will write.
    std::string_view beginWrite;
    /// Ends a SELECT whose rows the transaction is about to change.
    std::string_view lockRows;
};

/// They create the table and those of its indexes that are missing.
std::vector<SqlStatement> schemaStatements(const SqlDialect& dialect);

/// These two throw if the query names a field badly. The first gives rows of id and body.
SqlStatement findStatement(const Query& query, const SqlDialect& dialect);
SqlStatement countStatement(const Query& query, const SqlDialect& dialect);

}  // namespace pellora::platform

/*
 * Turns a named operation and its JSON body into a database query and an answer. handle finds the
 * operation in a constant table and checks the body and the budgets on the caller's thread, then
 * submit queues the call with a pool. A worker of that pool calls run, which sends the SQL and
 * turns the rows or a failure into the reply. The replica is only a first choice for board reads:
 * when it cannot be reached or its link breaks, the call is queued again for the primary.
 */
#include "server/Service.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <sstream>
#include <vector>

#include <fmt/core.h>

#include "server/FailureLog.h"
#include "server/Pool.h"
#include "server/StrictJson.h"

namespace pellora::server {

namespace {

using Json = nlohmann::json;

enum class Kind { Text, Boolean, Whole, Object };

struct Field {
    std::string_view name;
    Kind kind;
    bool required;
    /// Characters of a text, or the range of a whole number.
    long long lowest = 0;
    long long highest = 0;
};

/// Who a request must prove to be.
enum class Who { Player, MaybePlayer, Nobody };

constexpr long long anyNumber = std::numeric_limits<long long>::max();
/// A league's window: a month before the install to the day after it.
constexpr int longestWindowDays = 32;
const Field player{"player", Kind::Text, true, 1, 64};
const Field secret{"secret", Kind::Text, true, 32, 128};
const Field versioned{"versioned", Kind::Boolean, true};
const Field country{"country", Kind::Text, false, 0, 64};
const Field from{"from", Kind::Text, false, 0, 32};
const Field until{"until", Kind::Text, false, 0, 32};

Value text(const Json& body, std::string_view name) {
    const auto found = body.find(name);
    return found == body.end() ? Value() : Value(found->get<std::string>());
}

// Throws when the field is missing, as truth and number do, so these three are for required
// fields. text gives an empty value instead.
Value document(const Json& body, std::string_view name) {
    return body.at(name).dump();
}

Value truth(const Json& body, std::string_view name) {
    return body.at(name).get<bool>() ? "true" : "false";
}

Value number(const Json& body, std::string_view name) {
    return std::to_string(body.at(name).get<long long>());
}

/// `{"name": document}`, where the database wrote the document's JSON text; a NULL is JSON's null.
Answer passedThrough(std::string_view name, const Value& document) {
    Answer answer;
    const std::string_view inside = document ? std::string_view(*document) : std::string_view("null");
    // The 5 are the characters around name and document: two before the name, two after it and the
    // closing brace.
    answer.text.reserve(name.size() + inside.size() + 5);
    answer.text.append("{\"").append(name).append("\":").append(inside).append("}");
    return answer;
}

Answer empty(const std::vector<Row>&) {
    return {};
}

}  // namespace

// One row of the table below. Two rules are not enforced by the type: an operation that writes
// must have a required player, and parameters must give its values in the order of the SQL's $1,
// $2 and so on.
struct Operation {
    std::string_view name;
    Who who;
    bool writes;
    /// May go to the read replica.
    bool boardRead;
    std::vector<Field> fields;
    std::string sql;
    std::vector<Value> (*parameters)(const Json& body);
    Answer (*answer)(const std::vector<Row>& rows);
};

namespace {

std::vector<Value> playerOnly(const Json& body) {
    return {text(body, "player"), text(body, "secret")};
}

const std::vector<Operation> operations{
    {"profile/save",
     Who::Player,
     true,
     false,
     {player, secret, {"profile", Kind::Object, true}},
     "SELECT pellora.save_profile($1, $2, $3::jsonb)",
     [](const Json& body) {
         return std::vector<Value>{text(body, "player"), text(body, "secret"), document(body, "profile")};
     },
     empty},
    {"profile/read",
     Who::Player,
     false,
     false,
     {player, secret},
     "SELECT pellora.own_profile($1, $2)::text",
     playerOnly,
     [](const std::vector<Row>& rows) { return passedThrough("profile", rows.at(0).at(0)); }},
    {"profile/delete",
     Who::Player,
     true,
     false,
     {player, secret},
     "SELECT pellora.delete_profile($1, $2)",
     playerOnly,
     empty},
    {"board",
     Who::MaybePlayer,
     false,
     true,
     {{"player", Kind::Text, false, 1, 64},
      {"secret", Kind::Text, false, 32, 128},
      versioned,
      {"limit", Kind::Whole, true, 0, 100},
      country,
      from,
      until},
     // The database writes the rows' JSON itself, in the board's order; only the asker's row says "mine".
     "SELECT coalesce(json_agg(CASE WHEN mine THEN json_build_object('handle', handle, 'fields', fields, "
     "'mine', true) ELSE json_build_object('handle', handle, 'fields', fields) END ORDER BY place), "
     "'[]')::text "
     "FROM pellora.top_players($1, $2, $3, $4, $5, $6::boolean, $7::integer) WITH ORDINALITY AS "
     "board(handle, mine, fields, place)",
     [](const Json& body) {
         // The order is the SQL's, not the field list's: versioned is listed before country but
         // sent as $6. Without a player, $1 and $2 are empty values.
         return std::vector<Value>{text(body, "player"), text(body, "secret"), text(body, "country"),
                                   text(body, "from"),   text(body, "until"),  truth(body, "versioned"),
                                   number(body, "limit")};
     },
     [](const std::vector<Row>& rows) { return passedThrough("rows", rows.at(0).at(0)); }},
    {"rank",
     Who::Nobody,
     false,
     true,
     {{"above", Kind::Whole, true, -anyNumber, anyNumber}, versioned, country, from, until},
     "SELECT pellora.players_above($1::bigint, $2, $3, $4, $5::boolean)",
     [](const Json& body) {
         return std::vector<Value>{number(body, "above"), text(body, "country"), text(body, "from"),
                                   text(body, "until"), truth(body, "versioned")};
     },
     [](const std::vector<Row>& rows) {
         return Answer{200, {{"count", std::stoll(rows.at(0).at(0).value_or("0"))}}};
     }},
    {"gift/read",
     Who::Player,
     false,
     false,
     {player, secret},
     "SELECT pellora.read_gift($1, $2)::text",
     playerOnly,
     [](const std::vector<Row>& rows) { return passedThrough("gift", rows.at(0).at(0)); }},
    {"gift/take",
     Who::Player,
     true,
     false,
     {player, secret, {"gift", Kind::Object, true}},
     "SELECT pellora.take_gift($1, $2, $3::jsonb)",
     [](const Json& body) {
         return std::vector<Value>{text(body, "player"), text(body, "secret"), document(body, "gift")};
     },
     [](const std::vector<Row>& rows) {
         // PostgreSQL writes a true boolean as t; a NULL counts as not taken.
         return Answer{200, {{"taken", rows.at(0).at(0) == "t"}}};
     }},
    {"purchase/add",
     Who::Player,
     true,
     false,
     {player, secret, {"id", Kind::Text, true, 1, 64}, {"record", Kind::Object, true}},
     "SELECT pellora.add_purchase($1, $2, $3, $4::jsonb)",
     [](const Json& body) {
         return std::vector<Value>{text(body, "player"), text(body, "secret"), text(body, "id"),
                                   document(body, "record")};
     },
     empty},
    {"feedback/save",
     Who::Player,
     true,
     false,
     {player, secret, {"feedback", Kind::Object, true}},
     "SELECT pellora.save_feedback($1, $2, $3::jsonb)",
     [](const Json& body) {
         return std::vector<Value>{text(body, "player"), text(body, "secret"), document(body, "feedback")};
     },
     empty},
};

const Operation* find(std::string_view name) {
    const auto found = std::find_if(operations.begin(), operations.end(),
                                    [&](const Operation& each) { return each.name == name; });
    return found == operations.end() ? nullptr : &*found;
}

void check(const Field& field, const Json& value) {
    const std::string name(field.name);
    switch (field.kind) {
        case Kind::Text: {
            if (!value.is_string()) throw BadRequest("The field " + name + " must be a text");
            const std::string& text = value.get_ref<const std::string&>();
            const int length = codePoints(text);
            // A NUL would end the text early on its way to the database.
            if (text.find('\0') != std::string::npos || length < field.lowest || length > field.highest)
                throw BadRequest(fmt::format("The field {} must have {} to {} characters", name, field.lowest,
                                             field.highest));
            break;
        }
        case Kind::Boolean:
            if (!value.is_boolean()) throw BadRequest("The field " + name + " must be true or false");
            break;
        case Kind::Whole: {
            // A number above the largest long long is held as unsigned and would turn negative
            // when read as signed, as 9223372036854775808 would. It is sorted out here, before
            // get<long long> below. 5.0 is refused too, being no integer to the parser.
            const bool fits = value.is_number_integer() &&
                              !(value.is_number_unsigned() &&
                                value.get<unsigned long long>() > static_cast<unsigned long long>(anyNumber));
            if (!fits || value.get<long long>() < field.lowest || value.get<long long>() > field.highest)
                throw BadRequest(fmt::format("The field {} must be a whole number from {} to {}", name,
                                             field.lowest, field.highest));
            break;
        }
        case Kind::Object:
            if (!value.is_object()) throw BadRequest("The field " + name + " must be an object");
            break;
    }
}

/// The day that a time of the league's window starts with, "yyyy-mm-dd".
std::chrono::sys_days dayOf(const Json& body, const char* name) {
    const std::string& text = body.at(name).get_ref<const std::string&>();
    int year = 0;
    unsigned month = 0, day = 0;
    char dash1 = 0, dash2 = 0;
    std::istringstream read(text.substr(0, 10));
    read >> year >> dash1 >> month >> dash2 >> day;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                           std::chrono::day(day)};
    // 2024-02-30 reads well as three numbers, but date.ok() refuses it; 2024-3-1 is a real date
    // but too short. A time of day may follow, as only the first ten characters are read.
    if (text.size() < 10 || !read || dash1 != '-' || dash2 != '-' || !date.ok())
        throw BadRequest(fmt::format("The field {} must begin with a date, yyyy-mm-dd", name));
    return date;
}

/// A board's cost grows with the days of its window, so a window is a league's: of at most 32 days, with both
/// ends, and of no one country.
void checkWindow(const Json& body) {
    if (!body.contains("from") && !body.contains("until")) return;
    if (body.contains("country")) throw BadRequest("A board is of a country or of a league, not both");
    if (!body.contains("from") || !body.contains("until"))
        throw BadRequest("The fields from and until go together");
    // Both end days count, hence the one less: from 2024-03-01 until 2024-04-01 differs by 31 days
    // and passes as 32, while one day later is refused.
    if (dayOf(body, "until") - dayOf(body, "from") > std::chrono::days(longestWindowDays - 1))
        throw BadRequest(fmt::format("A league spans at most {} days", longestWindowDays));
}

// The first pass finds unknown names and bad values, the second what is missing. The window comes
// last because dayOf relies on from and until being texts.
void checkFields(const Operation& operation, const Json& body) {
    for (const auto& [name, value] : body.items()) {
        const auto field = std::find_if(operation.fields.begin(), operation.fields.end(),
                                        [&](const Field& each) { return each.name == name; });
        if (field == operation.fields.end()) throw BadRequest("The field " + name + " is not known");
        check(*field, value);
    }
    for (const Field& field : operation.fields) {
        if (field.required && !body.contains(field.name))
            throw BadRequest("The field " + std::string(field.name) + " is missing");
    }
    if (operation.who == Who::MaybePlayer && body.contains("player") != body.contains("secret"))
        throw BadRequest("The fields player and secret go together");
    checkWindow(body);
}

bool isRefusedDocument(const std::string& state) {
    // A check, a limit or a duplicate; or data of a kind the database cannot hold, such as a NUL in a text.
    return state == "23514" || state == "54000" || state == "23505" || state.starts_with("22");
}

// For a full queue, a displaced job and a lock not obtained in time, which may all have passed a
// second later.
Answer busy() {
    return Answer::error(503, "The server is busy", std::chrono::seconds(1));
}

std::chrono::seconds longest(std::chrono::seconds a, std::chrono::seconds b) {
    return std::max(a, b);
}

}  // namespace

Answer Answer::error(int status, std::string text, std::chrono::seconds retryAfter) {
    return Answer{status, {{"error", std::move(text)}}, retryAfter};
}

// What must last beyond handle. The copies of the shared_ptr in the job's callbacks keep it alive
// in the queue. Nothing locks it: handle fills it before submit, and after that only the worker
// holding the job changes it.
struct Service::Call {
    const Operation* operation;
    Json body;
    std::string address;
    std::optional<std::string> player;
    Reply reply;
    Clock::time_point deadline;
    /// An unclaimed id is claimed once, and the request tried once more.
    bool claimed = false;
    /// What its address had spent of its fair share before it, in whole requests.
    int spent = 0;
    /// Beyond its address's fair share.
    bool surplus = false;

    std::vector<Value> parameters() const { return operation->parameters(body); }
};

Service::Service(const Config& config) : config_(config), limits_(config.limits) {
    const SessionLimits session{config.requestDeadline, config.lockTimeout, config.workMem,
                                config.tempFileLimit};
    // Each pool has poolSize connections of its own. The budget's count sets the number of lines:
    // with a share of 5, an address still within it has spent 0 to 4, one line for each, up to the
    // pool's own cap.
    primary_ = std::make_unique<Pool>(config.database, session, config.poolSize, config.queueLength,
                                      config.surplusConnections, config.limits.fairSharePerAddress.count);
    if (config.replica)
        replica_ = std::make_unique<Pool>(*config.replica, session, config.poolSize, config.queueLength,
                                          config.surplusConnections, config.limits.fairSharePerAddress.count);
}

Service::~Service() {
    // The replica's workers may hand work to the primary until they stop.
    replica_.reset();
    // Finishing what is queued still uses limits_, so it happens here, while the members exist.
    primary_.reset();
}

bool Service::knows(std::string_view operation) const {
    return find(operation) != nullptr;
}

// Unknown names and bad bodies are answered before a budget is touched or a connection used. The
// reply may come on this thread before handle returns, or later on a worker's, so a caller must be
// ready for both.
void Service::handle(std::string_view name, std::string_view body, const std::string& address, Reply reply) {
    const Operation* operation = find(name);
    if (!operation) return reply(Answer::error(404, "No such operation"));

    auto call = std::make_shared<Call>(Call{operation, {}, address, {}, std::move(reply), {}});
    try {
        call->body = parseStrictObject(body);
        checkFields(*operation, call->body);
    } catch (const BadRequest& refusal) {
        return call->reply(Answer::error(400, refusal.what()));
    }
    if (operation->who != Who::Nobody && call->body.contains("player"))
        call->player = call->body["player"].get<std::string>();

    if (call->player) {
        // These budgets are only looked at here; refusal spends them once the database finds a
        // secret wrong. The longer wait is given, since coming back after the shorter one would
        // only bring another 429.
        const auto wait = longest(limits_.wrongSecretsPerAddress.wait(address),
                                  limits_.wrongSecretsPerPlayer.wait(*call->player));
        if (wait.count() > 0) return call->reply(Answer::error(429, "Too many wrong secrets", wait));
    }
    if (operation->writes) {
        // Reading player here rests on the writing operations all requiring that field. The
        // player's budget is only looked at, as run spends it after success. The address's is
        // spent at once but checked second, so a player over its own budget costs its address
        // nothing.
        auto wait = limits_.writesPerPlayer.wait(*call->player);
        if (wait.count() == 0) wait = limits_.writesPerAddress.take(address);
        if (wait.count() > 0) return call->reply(Answer::error(429, "Too many writes", wait));
    }
    const RateLimit::Claim share = limits_.fairSharePerAddress.claim(address);
    call->spent = share.spent;
    call->surplus = share.wait.count() > 0;
    // One deadline covers the wait in the queue, a claim with its second try and the move from
    // replica to primary; none of them starts the time anew.
    call->deadline = Clock::now() + config_.requestDeadline;
    submit(call, operation->boardRead && replica_ && replica_->reachable());
}

// toReplica needs a replica to exist. handle calls this first, and a replica's worker may call it
// again to pass the call on, then with false, so a call moves at most once.
void Service::submit(std::shared_ptr<Call> call, bool toReplica) {
    Pool& pool = toReplica ? *replica_ : *primary_;
    const Clock::time_point deadline = call->deadline;
    const bool queued =
        pool.submit(Job{deadline,
                        [this, call, toReplica](Connection* connection) {
                            if (connection) return run(call, *connection, toReplica);
                            // No connection means that time ran out, perhaps in the queue, or that
                            // the database is down. The clock tells them apart, and is asked first
                            // because a late call would gain nothing from the primary.
                            if (Clock::now() >= call->deadline)
                                return call->reply(Answer::error(504, "The database did not answer in time"));
                            if (toReplica) return submit(call, false);
                            call->reply(Answer::error(500, "The database cannot be reached"));
                        },
                        call->spent, call->surplus, [call] { call->reply(busy()); }});
    // A job that was not queued runs neither callback, so the answer is given here. The call still
    // lives, as the job held only copies of the pointer.
    if (!queued) call->reply(busy());
}

Answer Service::refusal(const Call& call, const std::string& state) {
    if (state == "28000") {
        // handle looks at these two budgets before the next request that names a player.
        limits_.wrongSecretsPerAddress.spend(call.address);
        if (call.player) limits_.wrongSecretsPerPlayer.spend(*call.player);
        return Answer::error(401, "The secret does not match this player");
    }
    if (isRefusedDocument(state)) return Answer::error(400, "The database refused the document");
    if (state == "57014") return Answer::error(504, "The database did not answer in time");
    if (state == "55P03") return busy();
    // Other states are unexpected, so the log gets the state and the client only a general answer.
    // An id still unknown after its claim ends here too.
    logFailure("database-" + state, std::string(call.operation->name) + " failed");
    return Answer::error(500, "The database failed");
}

void Service::run(const std::shared_ptr<Call>& call, Connection& connection, bool onReplica) {
    const Operation& operation = *call->operation;
    try {
        const std::vector<Row> rows = connection.run(operation.sql, call->parameters(), call->deadline);
        // Spent only once the SQL went through, so a failed write costs the player nothing, though
        // handle has already charged the address.
        if (operation.writes) limits_.writesPerPlayer.spend(*call->player);
        return call->reply(operation.answer(rows));
    } catch (const SqlError& failure) {
        if (failure.state != "PL404") return call->reply(refusal(*call, failure.state));
        if (operation.who == Who::MaybePlayer) {
            // An id that nobody has claimed has no row of its own on any board.
            call->body.erase("player");
            // The parameters are built from body at each try, so with both fields gone the board
            // is read as for nobody.
            call->body.erase("secret");
            call->player.reset();
            return run(call, connection, onReplica);
        }
        if (call->claimed) return call->reply(refusal(*call, failure.state));
        // Only looked at here; claim spends it when the database confirms the claim.
        const auto wait = limits_.newIdsPerAddress.wait(call->address);
        if (wait.count() > 0) return call->reply(Answer::error(429, "Too many new players", wait));
        // Set before the next try, so that a second PL404 ends in the refusal above instead of
        // another claim.
        call->claimed = true;
        // On false, claim has already replied, so nothing more may be sent.
        if (!claim(*call, connection)) return;
        return run(call, connection, onReplica);
    } catch (const DeadlinePassed&) {
        call->reply(Answer::error(504, "The database did not answer in time"));
    } catch (const LinkFailed& failure) {
        logFailure(onReplica ? "replica-link" : "database-link", failure.what());
        // Only reads go to the replica, so asking the primary again cannot write twice. A broken
        // link to the primary is not tried again.
        if (onReplica) return submit(call, false);
        call->reply(Answer::error(500, "The database failed"));
    } catch (const std::exception&) {
        // Reached when the rows are not as the operation expects, such as at() finding no row or
        // std::stoll no number.
        logFailure("answer", std::string(operation.name) + ": the database's answer was not understood");
        call->reply(Answer::error(500, "The database failed"));
    }
}

bool Service::claim(Call& call, Connection& connection) {
    try {
        const std::vector<Row> claimed =
            connection.run("SELECT pellora.claim_player($1, $2)", playerOnly(call.body), call.deadline);
        // Any other result spends nothing, and run still tries the request again.
        if (claimed.at(0).at(0) == "t") limits_.newIdsPerAddress.spend(call.address);
        return true;
    } catch (const SqlError& failure) {
        // Another game may have claimed it in between, with its own secret.
        call.reply(refusal(call, failure.state));
        return false;
    }
}

}  // namespace pellora::server

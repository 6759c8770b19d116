/*
 * Turns a JSON text into the server's settings and refuses the whole of it at the first thing it
 * does not accept. Each top-level key is looked up in a table whose entry checks the value and
 * stores it in the `Config` under construction. Small readers for numbers, texts, addresses,
 * connections and budgets do the checking, and they throw through `bad`, which names the key. A
 * key that is absent keeps the default in `Config`, except for the database, which must be given.
 * Settings are checked one by one and never against each other.
 */
#include "server/Config.h"

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <libpq-fe.h>
#include <nlohmann/json.hpp>

namespace pellora::server {

namespace {

using Json = nlohmann::json;

// Never returns, so the callers go on below it as if their check had passed. Nested keys arrive
// joined by dots, as in "The setting limits.writesPerPlayer.count must be from 1 to 1000000".
[[noreturn]] void bad(const std::string& key, const std::string& why) {
    throw std::runtime_error(fmt::format("The setting {} {}", key, why));
}

// Both bounds are allowed values, and `highest` must not be negative, as it is also compared
// unsigned. A number written as 3.0 is a floating-point value to the JSON library and is refused.
long long wholeNumber(const Json& value, const std::string& key, long long lowest, long long highest) {
    if (!value.is_number_integer()) bad(key, "must be a whole number");
    const long long number = value.get<long long>();
    // The library keeps non-negative integers as unsigned 64-bit values. 18446744073709551615
    // would read as -1 in a `long long`, so values above `highest` are caught in their unsigned
    // form.
    if (value.is_number_unsigned() &&
        value.get<unsigned long long>() > static_cast<unsigned long long>(highest))
        bad(key, fmt::format("must be from {} to {}", lowest, highest));
    if (number < lowest || number > highest) bad(key, fmt::format("must be from {} to {}", lowest, highest));
    return number;
}

std::string text(const Json& value, const std::string& key) {
    // The type is tested first, because `get` throws the library's own error, without the key, for
    // anything but a string.
    if (!value.is_string() || value.get<std::string>().empty()) bad(key, "must be a text");
    return value.get<std::string>();
}

bool isAddress(const std::string& address) {
    // Sixteen bytes, enough for either family; an IPv4 address fills four of them. `inet_pton`
    // looks up no names, so "localhost" is refused.
    in6_addr bytes{};
    return inet_pton(AF_INET, address.c_str(), &bytes) == 1 ||
           inet_pton(AF_INET6, address.c_str(), &bytes) == 1;
}

std::string address(const Json& value, const std::string& key) {
    std::string found = text(value, key);
    if (!isAddress(found)) bad(key, "must be a numeric IPv4 or IPv6 address");
    return found;
}

/// libpq's own complaint quotes the text, with any password in it, so only the key is named.
std::string connection(const Json& value, const std::string& key) {
    std::string found = text(value, key);
    // Accepts both the keyword form and the URI form. Only options written in the text get a
    // value, so a password from the environment does not count here.
    PQconninfoOption* options = PQconninfoParse(found.c_str(), nullptr);
    if (!options) bad(key, "is not a libpq connection string");
    bool holdsPassword = false;
    for (const PQconninfoOption* each = options; each->keyword; ++each) {
        // The array lists every option that libpq knows, with a null value for those not given. An
        // empty password counts as none.
        if (std::string_view(each->keyword) == "password" && each->val && *each->val) holdsPassword = true;
    }
    // Freed before `bad` can throw, which is why the loop only sets a flag.
    PQconninfoFree(options);
    if (holdsPassword) bad(key, "must not hold a password: give it in a password file (PGPASSFILE)");
    return found;
}

Budget budget(const Json& value, const std::string& key) {
    if (!value.is_object()) bad(key, "must be an object with count and seconds");
    Budget found;
    for (const auto& [field, each] : value.items()) {
        if (field == "count") {
            found.count = static_cast<int>(wholeNumber(each, key + ".count", 1, 1000000));
        } else if (field == "seconds") {
            // At most 604800 seconds, one week.
            found.window = std::chrono::seconds(wholeNumber(each, key + ".seconds", 1, 7 * 24 * 3600));
        } else {
            bad(key + "." + field, "is not known");
        }
    }
    // With only one of the two given, the other would silently come from the default of `Budget`.
    if (!value.contains("count") || !value.contains("seconds")) bad(key, "needs both count and seconds");
    return found;
}

void readLimits(const Json& value, Limits& limits) {
    if (!value.is_object()) bad("limits", "must be an object");
    // Points into the caller's `limits`, so a budget that is read replaces the one held there, and
    // those not named stay as they were.
    const std::map<std::string, Budget*> budgets{{"newIdsPerAddress", &limits.newIdsPerAddress},
                                                 {"writesPerPlayer", &limits.writesPerPlayer},
                                                 {"writesPerAddress", &limits.writesPerAddress},
                                                 {"wrongSecretsPerPlayer", &limits.wrongSecretsPerPlayer},
                                                 {"wrongSecretsPerAddress", &limits.wrongSecretsPerAddress},
                                                 {"fairSharePerAddress", &limits.fairSharePerAddress}};
    for (const auto& [field, each] : value.items()) {
        const auto found = budgets.find(field);
        if (found == budgets.end()) bad("limits." + field, "is not known");
        *found->second = budget(each, "limits." + field);
    }
}

}  // namespace

Config parseConfig(const std::string& content) {
    Json json;
    try {
        json = Json::parse(content);
    } catch (const Json::parse_error& error) {
        // An empty text ends here too, since it is no JSON value.
        throw std::runtime_error(fmt::format("The configuration is not JSON: {}", error.what()));
    }
    if (!json.is_object()) throw std::runtime_error("The configuration must be one JSON object");

    Config config;
    using Milliseconds = std::chrono::milliseconds;
    // The readers hold `config` by reference and are used only within this call. A new setting
    // needs an entry here, or its key is refused as unknown.
    const std::map<std::string, std::function<void(const Json&, const std::string&)>> keys{
        {"listenAddress", [&](const Json& v, const std::string& k) { config.listenAddress = address(v, k); }},
        {"port", [&](const Json& v, const std::string& k) { config.port = wholeNumber(v, k, 0, 65535); }},
        {"database", [&](const Json& v, const std::string& k) { config.database = connection(v, k); }},
        {"replica", [&](const Json& v, const std::string& k) { config.replica = connection(v, k); }},
        {"poolSize",
         [&](const Json& v, const std::string& k) { config.poolSize = wholeNumber(v, k, 1, 20); }},
        {"surplusConnections",
         [&](const Json& v, const std::string& k) { config.surplusConnections = wholeNumber(v, k, 1, 20); }},
        {"queueLength",
         [&](const Json& v, const std::string& k) { config.queueLength = wholeNumber(v, k, 0, 100000); }},
        {"requestDeadlineMs",
         [&](const Json& v, const std::string& k) {
             config.requestDeadline = Milliseconds(wholeNumber(v, k, 10, 60000));
         }},
        {"lockTimeoutMs",
         [&](const Json& v, const std::string& k) {
             config.lockTimeout = Milliseconds(wholeNumber(v, k, 1, 60000));
         }},
        {"workMem", [&](const Json& v, const std::string& k) { config.workMem = text(v, k); }},
        {"tempFileLimit", [&](const Json& v, const std::string& k) { config.tempFileLimit = text(v, k); }},
        {"bodyTimeoutMs",
         [&](const Json& v, const std::string& k) {
             config.bodyTimeout = Milliseconds(wholeNumber(v, k, 10, 600000));
         }},
        {"idleTimeoutSeconds",
         [&](const Json& v, const std::string& k) {
             config.idleTimeout = std::chrono::seconds(wholeNumber(v, k, 1, 3600));
         }},
        {"maxConnections",
         [&](const Json& v, const std::string& k) { config.maxConnections = wholeNumber(v, k, 1, 60000); }},
        {"connectionsPerAddress",
         [&](const Json& v, const std::string& k) {
             config.connectionsPerAddress = wholeNumber(v, k, 0, 60000);
         }},
        {"threads", [&](const Json& v, const std::string& k) { config.threads = wholeNumber(v, k, 1, 64); }},
        {"trustedProxies",
         [&](const Json& v, const std::string& k) {
             // Needed because the library lets a loop run over a single value as if it were a list
             // of one, and over an object's values.
             if (!v.is_array()) bad(k, "must be a list of addresses");
             // The list given replaces the default rather than adding to it, so an empty list
             // leaves no proxies.
             config.trustedProxies.clear();
             for (const Json& each : v) config.trustedProxies.push_back(address(each, k));
         }},
        {"limits", [&](const Json& v, const std::string&) { readLimits(v, config.limits); }},
    };
    // The library keeps an object's keys sorted, so with several bad settings the error names the
    // first by name, not by place in the text.
    for (const auto& [key, value] : json.items()) {
        const auto found = keys.find(key);
        if (found == keys.end()) bad(key, "is not known");
        found->second(value, key);
    }
    // `connection` never returns an empty text, so an empty value here means that the key was
    // absent.
    if (config.database.empty()) bad("database", "is missing: the libpq connection string of the database");
    return config;
}

Config readConfig(const std::filesystem::path& file) {
    std::ifstream in(file);
    // Only a failure to open is reported here. A file that opens but yields nothing reaches
    // `parseConfig` as an empty text and is refused there.
    if (!in) throw std::runtime_error(fmt::format("Cannot read the configuration {}", file.string()));
    std::ostringstream content;
    content << in.rdbuf();
    return parseConfig(content.str());
}

}  // namespace pellora::server

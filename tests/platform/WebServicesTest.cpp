/*
 * Checks how the remote config and the player's location are fetched, against a web server that
 * the fixture runs in the test itself. A test gives the server a reply for a path, puts the
 * address of that path in the settings, and then asks through a helper that turns the callback's
 * answer into a value. Where no address is set, the answer comes from a data file, the settings or
 * the device's locale instead.
 */
#include <gmock/gmock.h>

#include "platform/config/RemoteConfig.h"
#include "platform/location/IpLocation.h"
#include "platform/net/CurlHttp.h"
#include "support/Answers.h"
#include "support/PlatformTest.h"
#include "support/WebServer.h"

namespace pellora::platform {
namespace {

using nlohmann::json;
using Values = RemoteConfig::Values;

Answer<Values> fetchConfig() {
    return answerTo<Answer<Values>>(remoteConfig(), &RemoteConfig::fetch);
}

Answer<std::string> locate() {
    return answerTo<Answer<std::string>>(ipLocation(), &IpLocation::lookUp);
}

/// Shortens every time limit a hundredfold.
class ImpatientHttp : public CurlHttp {
    // The limit alone changes, so a timeout still runs through the code of CurlHttp.
    HttpCall get(HttpRequest request, Lifetime owner, Callback answer) override {
        request.timeLimitSeconds /= 100;
        return CurlHttp::get(std::move(request), std::move(owner), std::move(answer));
    }
};

class WebServices : public PlatformTest {
protected:
    void serve(const std::string& path, const std::string& body, int status = 200,
               std::chrono::milliseconds delay = {}) {
        // Captures copies, since the handler runs after the strings that a caller passed may be
        // gone.
        server.Get(path, [=](const httplib::Request&, httplib::Response& reply) {
            std::this_thread::sleep_for(delay);
            reply.status = status;
            reply.set_content(body, "application/json");
        });
    }

    WebServer server;
};

TEST_F(WebServices, RemoteConfigComesFromTheAddressElseTheFileElseIsEmpty) {
    const auto none = fetchConfig();
    EXPECT_TRUE(none.ok());
    EXPECT_EQ(none.value, Values());

    // Strings come back bare, and other values as compact JSON text with their members in the
    // written order, z before a.
    writeDataFile("remote-config.json", R"({"text": "a\"b", "list": [{"z": 1, "a": null}], "number": 5})");
    EXPECT_EQ(fetchConfig().value,
              (Values{{"text", "a\"b"}, {"list", R"([{"z":1,"a":null}])"}, {"number", "5"}}));

    settings().online = false;
    EXPECT_FALSE(fetchConfig().ok());
    settings().online = true;

    serve("/config", R"({"from": "server"})");
    settings().remoteConfigUrl = server.url("/config");
    EXPECT_EQ(fetchConfig().value, (Values{{"from", "server"}}));
}

TEST_F(WebServices, BadRemoteConfigsFail) {
    serve("/cut", R"({"a": [1, )");
    serve("/list", "[]");
    // The brackets balance, so it is the depth alone that must fail this reply.
    serve("/deep", R"({"a": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}");
    for (const char* path : {"/cut", "/list", "/deep"}) {
        settings().remoteConfigUrl = server.url(path);
        EXPECT_FALSE(fetchConfig().ok()) << path;
    }
}

TEST_F(WebServices, BrokenOversizedAndSlowRepliesFail) {
    serve("/broken", "{}", 500);
    serve("/oversized", json{{"a", std::string(2 << 20, 'x')}}.dump());
    serve("/slow", "{}", 200, std::chrono::milliseconds(800));
    for (const std::string path : {"/broken", "/oversized", "/slow"}) {
        // The slow path comes last, so the shortened limits touch no other reply.
        if (path == "/slow") connectPort<Http, ImpatientHttp>();
        settings().remoteConfigUrl = settings().ipLookupUrl = server.url(path);
        EXPECT_FALSE(fetchConfig().ok()) << path;
        EXPECT_FALSE(locate().ok()) << path;
    }
}

TEST_F(WebServices, LocationAsksTheServiceWithItsKey) {
    server.Get(".*", [](const httplib::Request& request, httplib::Response& reply) {
        reply.set_content(request.path + " " + request.get_param_value("key"), "text/plain");
    });
    settings().ipLookupKey = "a&b c";
    // An address with no path, or with a bare slash, gets /json/, while a path of its own is kept
    // and the key added to its query. The key returns whole only if its ampersand and space were
    // escaped.
    for (const auto& [path, expected] : {std::pair{"", "/json/ a&b c"}, std::pair{"/", "/json/ a&b c"},
                                         std::pair{"/where?lang=en", "/where a&b c"}}) {
        settings().ipLookupUrl = server.url(path);
        EXPECT_EQ(locate().value, expected);
    }
}

TEST_F(WebServices, WithoutAServiceLocationComesFromTheSettingsElseTheLocale) {
    device().countryCode = "";
    EXPECT_FALSE(locate().ok());

    device().countryCode = "DE";
    EXPECT_EQ(json::parse(locate().value)["country"], "Germany");

    settings().country = "United States";
    settings().region = "Virginia";
    EXPECT_EQ(json::parse(locate().value), (json{{"country", "United States"}, {"regionName", "Virginia"}}));

    settings().online = false;
    EXPECT_FALSE(locate().ok());
}

}  // namespace
}  // namespace pellora::platform

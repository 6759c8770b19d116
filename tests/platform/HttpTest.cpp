/*
 * Tests the HTTP client against servers that run inside the test, and the rules on which addresses
 * a stranger's link may lead to. `fetch` and `probe` start a request, make sure that it does not
 * answer within the call, and collect the answer after one frame. StrangersAddressTest adds two
 * TLS servers with a page counter each, so that a refused request can be shown never to have
 * arrived. The AddressTest cases check isPublicAddress and isUnder on plain values, without a
 * server.
 */
#include <chrono>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/un.h>

#include "platform/net/CurlHttp.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "support/PlatformTest.h"
#include "support/WebServer.h"

namespace pellora::platform {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

/// The page and the redirect of every server here.
void serve(httplib::Server& server, const std::string& page, std::atomic<int>& pageRequests) {
    // The handlers keep references to the page and the counter and run on the server's threads,
    // which is why the counters are atomic.
    server.Get("/page", [&](const Request&, Response& response) {
        ++pageRequests;
        response.set_content(page, "text/plain");
    });
    server.Get("/redirect", [](const Request& request, Response& response) {
        // The caller picks the target in the "to" parameter, so one route serves the allowed and
        // the forbidden redirects alike.
        response.set_redirect(request.get_param_value("to"));
    });
}

class HttpTest : public PlatformTest {
protected:
    HttpTest() {
        serve(server, page, pageRequests);
        server.Get("/loop", [](const Request&, Response& response) { response.set_redirect("/loop"); });
        server.Get("/silent", [this](const Request&, Response&) {
            // Counted before the wait begins, so that startHanging can tell when the request has
            // arrived. The handler then holds its thread until the test is over.
            ++silentRequests;
            while (!testOver) std::this_thread::sleep_for(1ms);
        });
    }
    // Runs before the members are destroyed, and so releases the handlers of "/silent" before the
    // server has to shut down.
    ~HttpTest() override { testOver = true; }

    // An answer must come in a later frame and never from inside `get`, since callers may not be
    // ready for it yet. If none has come after one frame, value() throws and the test fails.
    static HttpResponse fetch(HttpRequest request, Http& through = http()) {
        std::optional<HttpResponse> answer;
        through.get(std::move(request), appOwner(),
                    [&](HttpResponse response) { answer = std::move(response); });
        EXPECT_FALSE(answer);
        runFrames(1);
        return answer.value();
    }

    static bool probe() {
        std::optional<bool> answer;
        http().probe(appOwner(), [&](bool working) { answer = working; });
        EXPECT_FALSE(answer);
        runFrames(1);
        return answer.value();
    }

    /// Returns once the server has the request, which it will not answer.
    HttpCall startHanging() {
        // The count is taken before the request goes out, so the wait below sees this request even
        // when earlier ones are still hanging.
        const int before = silentRequests;
        // The limit of 60 seconds lies far beyond what the test allows, so a timeout can't end the
        // call for it. The callback counts any answer as a failure, even one that arrives after a
        // cancel.
        HttpCall call = http().get({.url = server.url("/silent"), .timeLimitSeconds = 60}, appOwner(),
                                   [](const HttpResponse&) { ADD_FAILURE() << "It answered"; });
        while (silentRequests == before) std::this_thread::sleep_for(1ms);
        return call;
    }

    /// The server compresses it to far less than this.
    const std::string page = std::string(5000, 'p');
    std::atomic<int> pageRequests = 0;
    std::atomic<int> silentRequests = 0;
    std::atomic<bool> testOver = false;
    // Declared last and so destroyed first, while the page and the counters that its handlers use
    // still exist.
    WebServer server;
};

TEST_F(HttpTest, FetchesAPageThroughARedirect) {
    // The limit is exactly the 5000 bytes of the page, which must still pass.
    const HttpResponse response = fetch({.url = server.url("/redirect?to=/page"), .sizeLimit = page.size()});
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, page);
}

TEST_F(HttpTest, EachFailureSaysWhy) {
    // A limit of 4999 refuses the page although its compressed form is far smaller, so the limit
    // applies to the unpacked size. A file address is turned down at once when it is asked for
    // directly, while behind a redirect the transfer itself refuses the protocol.
    const std::pair<HttpRequest, const char*> cases[] = {
        {{.url = server.url("/missing")}, "404"},
        {{.url = server.url("/page"), .sizeLimit = page.size() - 1}, "too large"},
        {{.url = server.url("/silent"), .timeLimitSeconds = 0.05}, "Timeout"},
        {{.url = server.url("/loop")}, "redirects"},
        {{.url = "file:///etc/passwd"}, "Not an http"},
        {{.url = server.url("/redirect?to=file:///etc/passwd")}, "Unsupported protocol"},
        {{.url = server.url("/redirect?to=ftp://127.0.0.1:1/")}, "Unsupported protocol"},
    };
    for (const auto& [request, why] : cases) EXPECT_THAT(fetch(request).error, HasSubstr(why));
}

TEST_F(HttpTest, NeitherCancellingNorQuittingWaitsForASilentServer) {
    const auto start = std::chrono::steady_clock::now();
    startHanging().cancel();
    // Gives a cancelled call the chance to answer wrongly, which its callback would report.
    runFrames(2);
    // This call is still open when the engine stops, so quitting has to break it off.
    startHanging();
    stopEngine();
    // Ten seconds are generous for a slow machine yet well below the 60 that either request could
    // have lasted.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST_F(HttpTest, TheProbeContactsOnlyTheAddressThatIsSetAndNobodyWhileOffline) {
    EXPECT_TRUE(probe());
    // An error page means that the probe found no working connection, even though a server did
    // answer.
    settings().probeUrl = server.url("/missing");
    EXPECT_FALSE(probe());
    settings().probeUrl = server.url("/page");
    EXPECT_TRUE(probe());

    settings().online = false;
    EXPECT_FALSE(probe());
    settings().probeUrl.clear();
    EXPECT_FALSE(probe());
    // The one hit is the probe made online. The probe of the same address while offline sent
    // nothing.
    EXPECT_EQ(pageRequests, 1);
}

/// Other players' pictures come from addresses that they chose.
class StrangersAddressTest : public HttpTest {
protected:
    StrangersAddressTest() {
        // The game's own check, with a server here that it would trust.
        connectPort<Http, CurlHttp>(HttpReach{.certificates = secure.certificatePem()});
        serve(secure, page, securePageRequests);
        serve(other, page, otherPageRequests);
    }

    static HttpRequest fromStranger(const std::string& url) { return {.url = url, .fromStranger = true}; }

    SecureWebServer secure;
    // A second server with its own counter, used as a redirect target on the same machine but
    // another port.
    SecureWebServer other;
    std::atomic<int> securePageRequests = 0;
    std::atomic<int> otherPageRequests = 0;
};

sockaddr_storage addressOf(const char* text) {
    // Large enough for either family and zeroed, so a text that parses as neither keeps an
    // unspecified family and is reported as a failure.
    sockaddr_storage address{};
    auto& ip4 = reinterpret_cast<sockaddr_in&>(address);
    auto& ip6 = reinterpret_cast<sockaddr_in6&>(address);
    // inet_pton returns 1 only for a text that it could parse; IPv4 is tried first and IPv6 after
    // it.
    if (inet_pton(AF_INET, text, &ip4.sin_addr) == 1) {
        ip4.sin_family = AF_INET;
    } else if (inet_pton(AF_INET6, text, &ip6.sin6_addr) == 1) {
        ip6.sin6_family = AF_INET6;
    } else {
        ADD_FAILURE() << text;
    }
    return address;
}

TEST(AddressTest, OnlyAddressesOnTheInternetArePublic) {
    for (const char* refused : {"127.0.0.1",
                                "127.9.9.9",
                                "0.0.0.0",
                                "10.1.2.3",
                                "172.16.0.1",
                                "172.31.255.255",
                                "192.168.1.1",
                                "169.254.169.254",
                                "100.64.0.1",
                                "198.18.0.1",
                                "224.0.0.1",
                                "255.255.255.255",
                                "::",
                                "::1",
                                "::127.0.0.1",
                                "::ffff:127.0.0.1",
                                "::ffff:10.0.0.1",
                                "64:ff9b::a00:1",
                                "fe80::1",
                                "fec0::1",
                                "fc00::1",
                                "fd12:3456::1",
                                "ff02::1",
                                "2001:db8::1"}) {
        const sockaddr_storage address = addressOf(refused);
        EXPECT_FALSE(isPublicAddress(reinterpret_cast<const sockaddr&>(address))) << refused;
    }
    for (const char* allowed :
         {"8.8.8.8", "1.1.1.1", "11.0.0.1", "172.32.0.1", "100.128.0.1", "192.169.0.1",
          "2001:4860:4860::8888", "2a03:2880::1", "::ffff:8.8.8.8", "64:ff9b::808:808"}) {
        const sockaddr_storage address = addressOf(allowed);
        EXPECT_TRUE(isPublicAddress(reinterpret_cast<const sockaddr&>(address))) << allowed;
    }
    // A socket address that is neither IPv4 nor IPv6 counts as not public.
    const sockaddr_un local{.sun_family = AF_UNIX, .sun_path = "/run/socket"};
    EXPECT_FALSE(isPublicAddress(reinterpret_cast<const sockaddr&>(local)));
}

TEST(AddressTest, AnAddressIsUnderABaseOnlyOnItsHostPortAndPath) {
    const std::string graph = "https://graph.example.com/";
    // Scheme and host ignore case, and 443 is the port that https means anyway.
    for (const char* under : {"https://graph.example.com/42/picture?width=128",
                              "HTTPS://Graph.Example.COM/42", "https://graph.example.com:443/42"}) {
        EXPECT_TRUE(isUnder(under, graph)) << under;
    }
    // Comparing the beginnings of the texts would not do. In the form with the @, everything
    // before it is a user name and the host is evil.net; other entries carry the base in their
    // query or path, where it says nothing about the host.
    for (const char* other : {"http://graph.example.com/42", "https://graph.example.com.evil.net/42",
                              "https://graph.example.com:8443/42", "https://graph.example.com@evil.net/42",
                              "https://evil.net/?https://graph.example.com/",
                              "https://evil.net/https://graph.example.com/", "graph.example.com/42", ""}) {
        EXPECT_FALSE(isUnder(other, graph)) << other;
    }
    EXPECT_TRUE(isUnder("https://cdn.example.com/faces/a.png", "https://cdn.example.com/faces/"));
    // The text begins with the base, but the ".." leads out of it to /secret/a.png, so the path
    // has to be resolved before it is compared.
    EXPECT_FALSE(isUnder("https://cdn.example.com/faces/../secret/a.png", "https://cdn.example.com/faces/"));
    EXPECT_FALSE(isUnder("https://cdn.example.com/faces/a.png", ""));
}

TEST_F(StrangersAddressTest, NoRequestReachesThisMachineOrAPrivateNetwork) {
    // The same machine is named in three ways: by the server's usual address, by a name that has
    // to be looked up, and by IPv4 wrapped in IPv6. The last case fails for its scheme, as a
    // stranger's address must be https.
    const std::pair<HttpRequest, const char*> cases[] = {
        {fromStranger(secure.url("/page")), "private network"},
        {fromStranger(secure.url("/page", "localhost")), "private network"},
        {fromStranger(secure.url("/page", "[::ffff:127.0.0.1]")), "private network"},
        {fromStranger("https://10.255.255.1/page"), "private network"},
        {fromStranger("https://169.254.169.254/latest/meta-data/"), "private network"},
        {fromStranger(server.url("/page")), "Not an https address"},
    };
    for (const auto& [request, why] : cases) EXPECT_THAT(fetch(request).error, HasSubstr(why)) << request.url;
    // An error alone could also follow a request that was sent, so the counters show that no page
    // was served.
    EXPECT_EQ(securePageRequests + pageRequests, 0);
}

TEST_F(StrangersAddressTest, EveryRedirectIsCheckedAgain) {
    // This client takes `secure` for a public server, so the first step succeeds and the redirect
    // behind it can be put to the test.
    CurlHttp reaching(secure.asPublicServer());

    const HttpResponse fetched = fetch(fromStranger(secure.url("/page")), reaching);
    EXPECT_EQ(fetched.error, "");
    EXPECT_EQ(fetched.body, page);
    EXPECT_EQ(securePageRequests, 1);

    const std::pair<std::string, const char*> cases[] = {
        {other.url("/page"), "private network"},
        {other.url("/page", "localhost"), "private network"},
        {server.url("/page"), "Unsupported protocol"},
    };
    for (const auto& [target, why] : cases) {
        // The target is escaped so that it travels as one parameter value and arrives whole at the
        // redirect.
        const HttpRequest request = fromStranger(secure.url("/redirect?to=" + escapeUrl(target)));
        EXPECT_THAT(fetch(request, reaching).error, HasSubstr(why)) << target;
    }
    EXPECT_EQ(otherPageRequests + pageRequests, 0);
    // Still the one direct fetch from above: the redirects were served by another route and
    // reached no page.
    EXPECT_EQ(securePageRequests, 1);
}

}  // namespace
}  // namespace pellora::platform

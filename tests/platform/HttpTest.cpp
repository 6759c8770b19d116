#include <chrono>

#include <gmock/gmock.h>

#include "platform/net/Http.h"
#include "support/PlatformTest.h"
#include "support/WebServer.h"

namespace pellora::platform {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

class HttpTest : public PlatformTest {
protected:
    HttpTest() {
        server.Get("/page", [this](const Request&, Response& response) {
            ++pageRequests;
            response.set_content(page, "text/plain");
        });
        server.Get("/redirect", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("to"));
        });
        server.Get("/loop", [](const Request&, Response& response) { response.set_redirect("/loop"); });
        server.Get("/silent", [this](const Request&, Response&) {
            ++silentRequests;
            while (!testOver) std::this_thread::sleep_for(1ms);
        });
    }
    ~HttpTest() override { testOver = true; }

    static HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        http().get(std::move(request), appOwner(),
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
        const int before = silentRequests;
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
    WebServer server;
};

TEST_F(HttpTest, FetchesAPageThroughARedirect) {
    const HttpResponse response = fetch({.url = server.url("/redirect?to=/page"), .sizeLimit = page.size()});
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, page);
}

TEST_F(HttpTest, EachFailureSaysWhy) {
    const std::pair<HttpRequest, const char*> cases[] = {
        {{.url = server.url("/missing")}, "404"},
        {{.url = server.url("/page"), .sizeLimit = page.size() - 1}, "too large"},
        {{.url = server.url("/silent"), .timeLimitSeconds = 0.05}, "Timeout"},
        {{.url = server.url("/loop")}, "redirects"},
        {{.url = "file:///etc/passwd"}, "Not an http"},
        {{.url = server.url("/redirect?to=file:///etc/passwd")}, "Unsupported protocol"},
        {{.url = server.url("/redirect?to=ftp://127.0.0.1:1/")}, "Unsupported protocol"},
    };
    for (const auto& [request, why] : cases) EXPECT_THAT(fetch(request).error, testing::HasSubstr(why));
}

TEST_F(HttpTest, NeitherCancellingNorQuittingWaitsForASilentServer) {
    const auto start = std::chrono::steady_clock::now();
    startHanging().cancel();
    runFrames(2);
    startHanging();
    stopEngine();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST_F(HttpTest, TheProbeContactsOnlyTheAddressThatIsSetAndNobodyWhileOffline) {
    EXPECT_TRUE(probe());
    settings().probeUrl = server.url("/missing");
    EXPECT_FALSE(probe());
    settings().probeUrl = server.url("/page");
    EXPECT_TRUE(probe());

    settings().online = false;
    EXPECT_FALSE(probe());
    settings().probeUrl.clear();
    EXPECT_FALSE(probe());
    EXPECT_EQ(pageRequests, 1);
}

}  // namespace
}  // namespace pellora::platform

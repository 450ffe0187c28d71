/*
 * Runs the libcurl backend against a local server and checks what a request holds once it is
 * answered. A CurlWorld owns the backend through its world, and answers are delivered as the world
 * steps, so a test starts a request and then calls Await to pump frames. Servers are declared
 * before the world that talks to them and so outlive it. The cases cover good and bad statuses,
 * form encoding, failures without a status, and teardown during a transfer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/CurlHttp.h"
#include "engine/LogSinks.h"
#include "engine/World.h"
#include "support/LoopbackServer.h"

namespace {

/// A world whose network is libcurl.
struct CurlWorld {
    CurlWorld() {
        auto owned = std::make_unique<engine::CurlHttp>();
        // The raw pointer is taken before the move hands ownership to the world, so tests can
        // still ask for pending(). It is valid only while the world keeps this backend.
        http = owned.get();
        world.SetHttp(std::move(owned));
        world.logSinks().SetStderr(false);
    }
    /// Steps frames until the request is done or five seconds of wall time passed.
    bool Await(const engine::HttpRequest& request) {
        // The limit uses the steady clock because a transfer takes real time, while each step
        // advances the world by 1/60 s whatever the wall clock says.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!request.done() && std::chrono::steady_clock::now() < until) {
            world.Step(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return request.done();
    }
    engine::World world;
    engine::CurlHttp* http = nullptr;
};

}  // namespace

TEST(CurlHttpTest, AnAnswerArrivesOnlyInsideAFrameWithItsStatusBodyAndHeaders) {
    struct Case {
        int status;
        const char* body;
        bool succeeded;
    };
    // A 404 or 503 is still a complete answer: status and body are filled and error stays empty,
    // so succeeded() is what tells it from the 200.
    for (Case c : {Case{200, "1700000000", true}, Case{404, "missing", false}, Case{503, "", false}}) {
        LoopbackServer server(c.status, c.body);
        CurlWorld net;
        auto request = net.world.http().Get(server.url() + "/helper/get_time_utc", 5);
        // However long the transfer takes, the answer waits for the world's next frame.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(request->done());
        ASSERT_TRUE(net.Await(*request)) << c.status;
        EXPECT_EQ(request->status, c.status);
        EXPECT_EQ(request->body, c.body);
        EXPECT_TRUE(request->error.empty()) << request->error;
        EXPECT_EQ(request->succeeded(), c.succeeded);
        EXPECT_NE(std::find(request->responseHeaders.begin(), request->responseHeaders.end(),
                            std::pair<std::string, std::string>{"X-Fixture", "yes"}),
                  request->responseHeaders.end());
        ASSERT_EQ(server.requests().size(), 1u);
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(server.requests()[0].rfind("GET /helper/get_time_utc HTTP/1.1\r\n", 0), 0u);
        EXPECT_EQ(net.http->pending(), 0u);
    }
}

TEST(CurlHttpTest, AFormPostSendsItsFieldsEncoded) {
    LoopbackServer server(200, "");
    CurlWorld net;
    auto request = net.world.http().PostForm(server.url() + "/sendAnalyticEvent.php",
                                             {{"data[eventName]", "first open"}, {"data[appVersion]", "1.0.0"}}, 5);
    ASSERT_TRUE(net.Await(*request));
    ASSERT_EQ(server.requests().size(), 1u);
    const std::string sent = server.requests()[0];
    EXPECT_EQ(sent.rfind("POST /sendAnalyticEvent.php HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(sent.find("Content-Type: application/x-www-form-urlencoded\r\n"), std::string::npos);
    // The blank line ends the headers, so the match pins the start of the body: brackets become
    // %5B and %5D, the space a plus.
    EXPECT_NE(sent.find("\r\n\r\ndata%5BeventName%5D=first+open&data%5BappVersion%5D=1.0.0"), std::string::npos);
}

TEST(CurlHttpTest, FailuresAnswerWithAnErrorAndNoStatus) {
    LoopbackServer silent(0, "");
    // One byte over the request's cap.
    LoopbackServer large(200, std::string(engine::HttpRequest().maxBodyBytes + 1, 'x'));
    std::string closedUrl;
    {
        LoopbackServer gone(200, "");
        // The server is destroyed at the end of this block, leaving an address where nobody
        // listens.
        closedUrl = gone.url() + "/";
    }
    struct Case {
        const char* what;
        std::string url;
        double timeout;
        std::string error;  // empty: any error
    };
    const Case cases[] = {
        {"no answer within the time-out", silent.url() + "/", 0.2, engine::CurlHttp::TIMEOUT},
        {"nobody listening", closedUrl, 5, ""},
        {"a local file", "file:///etc/hostname", 5, ""},
        {"another protocol", "ftp://127.0.0.1/", 5, ""},
        // Refused before any connection: nothing in the clear leaves this machine.
        {"plain HTTP to another machine", "http://192.0.2.1/", 5,
         "only HTTPS addresses are fetched (plain HTTP only on this machine)"},
        {"a body over the cap", large.url() + "/", 5, "the answer is larger than 65536 bytes"},
    };
    for (const Case& c : cases) {
        CurlWorld net;
        const auto started = std::chrono::steady_clock::now();
        auto request = net.world.http().Get(c.url, c.timeout);
        ASSERT_TRUE(net.Await(*request)) << c.what;
        EXPECT_EQ(request->status, 0) << c.what;
        EXPECT_TRUE(request->body.empty()) << c.what;
        EXPECT_FALSE(request->error.empty()) << c.what;
        // Cases with an exact message must also end within two seconds. Those given a 5 s time-out
        // would fail here if they merely waited for it to run out.
        if (!c.error.empty()) {
            EXPECT_EQ(request->error, c.error) << c.what;
            EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << c.what;
        }
    }
}

TEST(CurlHttpTest, DroppingTheBackendAnswersWhatIsStillRunning) {
    LoopbackServer silent(0, "");
    std::shared_ptr<engine::HttpRequest> request;
    {
        CurlWorld net;
        request = net.world.http().Get(silent.url() + "/", 30);
        // After one step the request counts as pending. Leaving the block destroys the world, and
        // the shared pointer keeps the request alive for the checks.
        net.world.Step(1.0 / 60);
        EXPECT_EQ(net.http->pending(), 1u);
    }
    EXPECT_TRUE(request->done());
    EXPECT_EQ(request->error, engine::CurlHttp::CANCELLED);
}

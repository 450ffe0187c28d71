/*
 * Checks how the time server module turns an HTTP answer into a clock value, and when it sends a
 * request at all. The first test fetches through libcurl from a loopback server and steps the
 * world until the callback has run. The second puts a fake network in place and only inspects the
 * requests that were queued.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/CurlHttp.h"
#include "engine/FakeHttp.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "services/TimeServerModule.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

using namespace Drovik;

namespace {

// Has no behaviour; it gives the module a component in the world to be built on.
struct Runner : engine::Component {};

/// A time server module on a world whose network is libcurl.
struct OnlineTime {
    explicit OnlineTime(TimeCheckType type) {
        world.SetHttp(std::make_unique<engine::CurlHttp>());
        runner = world.CreateNode("Services")->AddComponent<Runner>();
        server = std::make_unique<TimeServerModule>(runner);
        server->SetCheckType(type);
    }
    /// Asks once and steps frames until the callback ran (five seconds of wall time at most).
    std::optional<bool> Ask(const std::string& url) {
        server->SetServerURL(url);
        return StepUntilAnswered(world, [this](auto done) { server->RequestTimeNow(done); });
    }
    // The world comes first and the module last, so the module is destroyed before the runner's
    // world.
    engine::World world;
    LogCapture log{world};
    Runner* runner = nullptr;
    std::unique_ptr<TimeServerModule> server;
};

}  // namespace

TEST(TimeServerOnlineTest, AnAnswerOverTheNetworkBecomesTheClockAndABadOneFails) {
    struct Case {
        TimeCheckType type;
        int status;
        const char* body;
        bool heard;   // what the callback hears
        bool isHave;  // whether the server's time is held
    };
    // The Mix row is where the two expectations part: after a status 500 the callback still hears
    // true, yet no server time is held.
    const Case cases[] = {
        {TimeCheckType::AllOnline, 200, "1700000000", true, true},
        {TimeCheckType::AllOnline, 200, "0", true, true},
        {TimeCheckType::AllOnline, 200, "-5", false, false},
        {TimeCheckType::AllOnline, 200, "253402300800", false, false},  // past the end of year 9999
        {TimeCheckType::AllOnline, 200, "abc", false, false},
        {TimeCheckType::AllOnline, 500, "1700000000", false, false},
        {TimeCheckType::Mix, 500, "1700000000", true, false},
    };
    for (const Case& c : cases) {
        LoopbackServer http(c.status, c.body);
        // A new module for each case, so that a time held from an earlier row cannot pass for this
        // one's.
        OnlineTime time(c.type);
        // An optional without a value equals neither true nor false, so a callback that never ran
        // fails every row.
        EXPECT_EQ(time.Ask(http.url() + "/helper/get_time_utc"), c.heard) << c.body << " " << c.status;
        EXPECT_EQ(time.server->IsHaveTimeNow(), c.isHave) << c.body;
        EXPECT_FALSE(time.server->isFetching()) << "the running fetch is cleared: " << c.body;
        EXPECT_EQ(http.requests().size(), 1u);
        if (c.isHave) {
            // The body counts seconds from the Unix epoch: "0" gives exactly UNIX_EPOCH_TICKS.
            EXPECT_EQ(time.server->GetTimeNow(),
                      engine::UNIX_EPOCH_TICKS + std::stoll(c.body) * engine::TICKS_PER_SECOND);
        }
    }
}

TEST(TimeServerOnlineTest, OfflineSendsNothingAndARequestWaitsTenSecondsAtMost) {
    engine::World world;
    LogCapture log(world);
    auto fake = std::make_unique<engine::FakeHttp>();
    engine::FakeHttp* network = fake.get();
    world.SetHttp(std::move(fake));
    auto* runner = world.CreateNode("Services")->AddComponent<Runner>();
    TimeServerModule server(runner);
    server.RequestTimeAuto(60, {});
    for (int i = 0; i < 10; ++i) world.Step(1.0 / 60);
    EXPECT_TRUE(network->requests().empty()) << "AllOffline, the default, sends nothing";

    server.SetCheckType(TimeCheckType::AllOnline);
    server.RequestTimeNow({});
    // No step lies between the call and this check, so the request goes out inside RequestTimeNow.
    // The automatic request made while offline has added none.
    ASSERT_EQ(network->requests().size(), 1u);
    EXPECT_EQ(network->requests()[0]->timeoutSeconds, 10.0);
    EXPECT_EQ(network->requests()[0]->url, TimeServerModule::REQUEST_URL);
}

/*
 * Drives the score module, the placeholder login, leaderboard and native dialogs, and the IP
 * location module through their public calls, and pins down their answers. The score tests seed a
 * device store and a board, call the module and read both back, because asking for a best score
 * can copy the board's value to the device. The location tests send real HTTPS requests to a
 * loopback server: a test arms the server's answer, starts a request, then steps the world until
 * the callback arrives. The answer has to be armed before the request, and one success leaves
 * information that the failures after it must not erase.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/JsonTextModule.h"
#include "core/PrefsModule.h"
#include "engine/Component.h"
#include "engine/CurlHttp.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "services/EditorNativeMock.h"
#include "services/LeaderBoardMock.h"
#include "services/LoginMock.h"
#include "services/ScoreModule.h"
#include "services/UserLocationIP.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TlsLoopbackServer.h"

using namespace Drovik;

namespace {

constexpr const char* BOARD = "best_level";

/// A score module over an in-memory store and the placeholder leaderboard.
struct Scores {
    // A local score of 0 writes nothing, so it means an empty store. An absent server value leaves
    // the board without an entry, which is a different start from a board holding 0. The members
    // below are already built when this body runs.
    Scores(int32_t local, std::optional<int32_t> server) {
        if (local != 0) store->SetInt(BOARD, local);
        if (server) board->SubmitPlayerScore(BOARD, *server, {});
    }
    engine::World world;
    std::shared_ptr<_DrovikModules::IDataService> store =
        std::make_shared<_DrovikModules::PrefsModule>(world.prefs(), std::make_shared<_DrovikModules::JsonTextModule>());
    std::shared_ptr<LeaderBoardMock> board = std::make_shared<LeaderBoardMock>();
    // Declared after the store and the board because it is built from them, and members are
    // initialised in order of declaration.
    ScoreModule scores{store, board};
};

}  // namespace

TEST(ScoreModuleTest, ANewBestIsKeptOnlyWhenItBeatsTheBestOfDeviceAndBoard) {
    struct Case {
        const char* what;
        int32_t local;
        std::optional<int32_t> server;
        bool high;  // the high form, else the low one
        int32_t score;
        bool taken;
        int32_t stored;
    };
    // In the third case the device holds 8, the board 15 and the new score is 10. The best to beat
    // is 15, so 10 is refused, yet the device ends at 15 because the comparison brings the board's
    // better score over. The last case does the same downwards: 40 is refused and 50 becomes 30.
    const Case cases[] = {
        {"high: 10 over a stored 12", 12, std::nullopt, true, 10, false, 12},
        {"high: 10 over a stored 8", 8, std::nullopt, true, 10, true, 10},
        {"high: the board's 15 is the best to beat", 8, 15, true, 10, false, 15},
        {"low: nothing stored takes any positive score", 0, std::nullopt, false, 40, true, 40},
        {"low: never 0 or below", 50, std::nullopt, false, 0, false, 50},
        {"low: 40 under a stored 50", 50, std::nullopt, false, 40, true, 40},
        {"low: 40 over the board's 30", 50, 30, false, 40, false, 30},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so no score carries over into the next one.
        Scores s(c.local, c.server);
        const bool taken = c.high ? s.scores.SetNewBestHighScore(c.score, BOARD) : s.scores.SetNewBestLowScore(c.score, BOARD);
        EXPECT_EQ(taken, c.taken) << c.what;
        EXPECT_EQ(s.scores.GetLocalScore(BOARD), c.stored) << c.what;
    }
}

TEST(ScoreModuleTest, TheBoardsBetterScoreBecomesTheLocalOneAndOnlyABetterLocalOneIsSubmitted) {
    {
        Scores s(50, 30);
        // Starts as the opposite of the expected value, here and in the next block, so the check
        // proves that the call wrote it.
        bool isServer = false;
        EXPECT_EQ(s.scores.GetBestLowScore(BOARD, isServer), 30);
        EXPECT_TRUE(isServer);
        EXPECT_EQ(s.scores.GetLocalScore(BOARD), 30);
    }
    {
        Scores s(50, 0);
        bool isServer = true;
        EXPECT_EQ(s.scores.GetBestLowScore(BOARD, isServer), 50) << "a board score of 0 is no score";
        EXPECT_FALSE(isServer);
    }
    {
        // The device's 20 beats the board's 12 and is submitted. On the second call both hold 20,
        // which is not better, so nothing is sent, but the callback still runs and hears false.
        Scores s(20, 12);
        std::optional<bool> heard;
        EXPECT_TRUE(s.scores.SubmitBestHighScore(BOARD, [&](bool r) { heard = r; }));
        EXPECT_EQ(heard, true);
        EXPECT_EQ(s.board->GetPlayerScore(BOARD, 0), 20);
        heard.reset();
        EXPECT_FALSE(s.scores.SubmitBestHighScore(BOARD, [&](bool r) { heard = r; })) << "the board has it now";
        EXPECT_EQ(heard, false);
    }
    {
        // The first board has no entry against a local 9, and the second has 1 against a local 4.
        // One call must bring both up to the local scores.
        Scores s(9, std::nullopt);
        s.board->SubmitPlayerScore("other", 1, {});
        s.store->SetInt("other", 4);
        EXPECT_TRUE(s.scores.SubmitBestHighScore2(BOARD, "other", {})) << "either board being beaten submits both";
        EXPECT_EQ(s.board->GetPlayerScore(BOARD, 0), 9);
        EXPECT_EQ(s.board->GetPlayerScore("other", 0), 4);
    }
}

TEST(PlaceholderServicesTest, LoginAndLeaderBoardGiveTheFixedAnswersAndCallBackOnlyWhereTheyShould) {
    LoginMock login;
    std::vector<bool> heard;
    login.Login("captain", [&](bool r) { heard.push_back(r); }, false);
    login.IsHaveServerName([&](bool r) { heard.push_back(r); });
    login.SubmitName("captain", [&](bool r) { heard.push_back(r); });
    login.Login("captain", {}, true);  // a missing callback is skipped, not thrown at
    // One entry per callback, in call order: login true, server name false, submitted name true.
    // The second login had an empty callback and adds nothing. No frames are stepped, so the
    // answers must come within the calls.
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(login.IsLoggedIn());
    EXPECT_EQ(login.GetUserName(), "Cheater");
    EXPECT_EQ(login.GetCountry(), "");

    LeaderBoardMock board;
    heard.clear();
    // The second argument is the fallback returned while the board has no score, hence 7 here and
    // 2 once a score is submitted.
    EXPECT_EQ(board.GetPlayerScore(BOARD, 7), 7);
    board.SubmitPlayerScore(BOARD, 3, [&](bool r) { heard.push_back(r); });
    board.SubmitPlayerScore(BOARD, 2, [&](bool r) { heard.push_back(r); });
    EXPECT_EQ(board.GetPlayerScore(BOARD, 7), 2) << "a submit replaces, best or not";
    board.SubmitPlayerScore("events", BOARD, 99, [&](bool r) { heard.push_back(r); });
    board.RequestPlayerScore(BOARD, [&](bool r) { heard.push_back(r); });
    EXPECT_EQ(board.GetPlayerScore(BOARD, 7), 2) << "the table form stores nothing";
    EXPECT_EQ(heard, (std::vector<bool>{true, true})) << "the table form and requests never call back";
}

TEST(PlaceholderServicesTest, NativeDialogsAreLoggedAndConfirmationsAnswerYesOnce) {
    engine::World world;
    LogCapture log(world);
    EditorNativeMock native;
    // A yes adds 1 and a no adds 100, so the sum shows both how many callbacks ran and what they
    // heard: 1 after the confirmation, 2 after the alert.
    int answers = 0;
    native.ShowConfirm("Quit", "Leave the battle?", [&](bool r) { answers += r ? 1 : 100; }, "Yes", "No");
    EXPECT_EQ(answers, 1);
    native.ShowAlert("Saved", "All good", [&](bool r) { answers += r ? 1 : 100; }, "OK");
    EXPECT_EQ(answers, 2);
    native.Share("Tidewar", "Level 12!");
    EXPECT_TRUE(log.Count(engine::LogKind::Log, "ShowConfirm") > 0);
    EXPECT_TRUE(log.Count(engine::LogKind::Log, "Quit : Leave the battle?") > 0);
    EXPECT_TRUE(log.Count(engine::LogKind::Log, "Tidewar : Level 12!") > 0);
}

// ---------------------------------------------------------------- IP location

TEST(UserLocationIPTest, ACountryCodeFindsTheFirstRegionHoldingItInAnyCase) {
    // Codes match in upper or lower case. An unknown code, an empty one and the name of a region
    // instead of a country all give an empty region.
    const std::pair<const char*, const char*> cases[] = {
        {"CH", "gdpr"}, {"no", "europe"}, {"NA", "oceania"}, {"GD", "north america"},
        {"BR", "south america"}, {"ae", "middle east"}, {"VN", "asia"}, {"XX", ""}, {"", ""}, {"gdpr", ""},
    };
    for (auto [code, region] : cases) EXPECT_EQ(UserLocationIP::RegionOf(code), region) << code;
}

namespace {

// Adds nothing of its own; it gives the location module a component living on a node of the world.
struct Runner : engine::Component {};

/// A location module on a world whose network is libcurl trusting the test authority alone,
/// asking the loopback server with a one-second timeout.
struct OnlineLocation {
    // The HTTP client goes into the world before the location module is made, so each request of
    // the module goes through the client that knows the test authority.
    OnlineLocation() {
        world.SetHttp(std::make_unique<engine::CurlHttp>(certificates.caFile));
        location = std::make_unique<UserLocationIP>(world.CreateNode("Services")->AddComponent<Runner>(),
                                                    server.host(), 1.0);
    }
    // Returns the callback's answer, or nothing if none came within eight seconds. A request that
    // never answers therefore differs from one that failed, and comparing with false catches it.
    std::optional<bool> Ask() {
        std::optional<bool> result;
        location->RequestInfo([&result](bool r) { result = r; });
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        while (!result && std::chrono::steady_clock::now() < until) {
            // Each step moves game time by a sixtieth of a second, while the short sleep gives the
            // server and the network real time to work.
            world.Step(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return result;
    }
    // The order matters: certificates are made in the folder, the server needs them, and the
    // module needs both server and world. Destruction runs backwards, so the module goes first and
    // the folder last.
    TempFolder folder;
    TestCertificates certificates{folder.path()};
    TlsLoopbackServer server{certificates};
    engine::World world;
    LogCapture log{world};
    std::unique_ptr<UserLocationIP> location;
};

constexpr const char* SWISS = R"({"ipAddress":"203.0.113.7","countryCode":"CH","countryName":"Switzerland","region":"ZH"})";

}  // namespace

TEST(UserLocationIPTest, WithoutAHostARequestFailsAtOnceAndSendsNothing) {
    engine::World world;
    LogCapture log{world};
    UserLocationIP location(world.CreateNode("Services")->AddComponent<Runner>(), "");
    std::optional<bool> result;
    location.RequestInfo([&result](bool r) { result = r; });
    EXPECT_EQ(result, false) << "answered within the call";
    EXPECT_EQ(location.requestURL(), "");
    EXPECT_FALSE(location.IsHasInfo());
}

TEST(UserLocationIPTest, AnAnswerOverTrustedHttpsBecomesTheInformationAndAFailureKeepsIt) {
    OnlineLocation online;
    EXPECT_EQ(online.location->requestURL(), "https://" + online.server.host() + "/json/");
    EXPECT_FALSE(online.location->IsHasInfo());
    EXPECT_EQ(online.location->GetRegion(), "");
    EXPECT_FALSE(online.location->IsRegionGDPR());

    online.server.Answer(200, SWISS);
    EXPECT_EQ(online.Ask(), true);
    EXPECT_TRUE(online.location->IsHasInfo());
    EXPECT_EQ(online.location->GetCountryName(), "Switzerland");
    EXPECT_EQ(online.location->GetAddressInfo(), "203.0.113.7");
    EXPECT_EQ(online.location->GetRegion(), "gdpr");
    EXPECT_TRUE(online.location->IsRegionGDPR());
    for (const auto& line : online.log.lines)
        EXPECT_EQ(line.text.find("203.0.113.7"), std::string::npos) << "the answer carries the player's address: " << line.text;

    struct Failure {
        const char* what;
        int status;
        std::string body;
        std::chrono::milliseconds delay;
        bool trusted;
    };
    // The oversized body is valid JSON followed by 65536 spaces, so only the size limit can reject
    // it. The untrusted answer names another country, so accepting it would show up as a changed
    // code.
    const Failure failures[] = {
        {"a server error", 500, "{}", {}, true},
        {"longer than 64 KiB", 200, std::string(SWISS) + std::string(64 * 1024, ' '), {}, true},
        {"not JSON", 200, "not json", {}, true},
        {"an empty object", 200, "{}", {}, true},
        {"a member of the wrong kind", 200, R"({"countryCode":5})", {}, true},
        {"a certificate nobody vouches for", 200, R"({"countryCode":"BR"})", {}, false},
        // Last: the server sits on this one past the timeout.
        {"slower than the timeout", 200, SWISS, std::chrono::milliseconds(2500), true},
    };
    for (const Failure& f : failures) {
        online.server.Answer(f.status, f.body, f.delay, f.trusted);
        EXPECT_EQ(online.Ask(), false) << f.what;
        EXPECT_EQ(online.location->GetCountryCode(), "CH") << "kept after " << f.what;
    }
    // One success and seven failures make eight attempts, but the server counts seven requests:
    // with the untrusted certificate the TLS handshake ends before any HTTP request is sent.
    EXPECT_EQ(online.server.requests(), 7) << "each failure asked the server";
    EXPECT_GT(online.log.Count(engine::LogKind::Warning, "Error get location info: HTTP 500"), 0);
    EXPECT_GT(online.log.Count(engine::LogKind::Warning, "Error get location info: the answer is larger than 65536 bytes"), 0);
}

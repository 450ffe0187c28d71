/*
 * Tests how log lines travel from the static Log calls to the sinks of the current World, to
 * standard error when there is none, or to a list held for replay. Filtering by kind, sinks that
 * log or throw, and lines from a worker thread are covered on the way. The last test writes real
 * files in temporary folders to check the size bound and the handover from one run's file to the
 * next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/LogFile.h"
#include "engine/LogHold.h"
#include "engine/LogSinks.h"
#include "engine/World.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace engine;

TEST(Log, EachCallReachesSubscribersWithItsKindNumber) {
    World world;
    world.logSinks().SetStderr(false);
    std::vector<std::pair<std::string, int>> got;
    std::vector<std::string> traces;
    // The returned id is what Unsubscribe needs below; the callback captures locals by reference,
    // so it must be removed or end with the world before they do.
    int id = Log::Subscribe([&](const std::string& text, const std::string& trace, LogKind kind) {
        got.emplace_back(text, static_cast<int>(kind));
        traces.push_back(trace);
    });
    Log::Error("e");
    Log::Write("a", LogKind::Assert);
    Log::Warning("w");
    Log::Info("i");
    Log::Exception("x");
    // The numbers are stored by the game's log capture: 0 error, 1 assertion, 2 warning, 3 log, 4 exception.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{{"e", 0}, {"a", 1}, {"w", 2}, {"i", 3}, {"x", 4}}));
    // One trace arrives for each of the five lines, and all of them are empty.
    EXPECT_EQ(traces, std::vector<std::string>(5, ""));
    Log::Unsubscribe(id);
    Log::Info("after");
    EXPECT_EQ(got.size(), 5u);
}

// A kind passes when its number is not above the filter's, and exceptions pass regardless. With
// the Warning filter (2), kinds 0, 1 and 2 pass, Log (3) is dropped, and Exception (4) still gets
// through.
TEST(Log, TheFilterKeepsKindsUpToItsNumberAndAlwaysExceptions) {
    const LogKind all[] = {LogKind::Error, LogKind::Assert, LogKind::Warning, LogKind::Log, LogKind::Exception};
    struct Case {
        LogKind filter;
        std::vector<int> kept;
    } cases[] = {
        {LogKind::Exception, {0, 1, 2, 3, 4}},
        {LogKind::Log, {0, 1, 2, 3, 4}},
        {LogKind::Warning, {0, 1, 2, 4}},
        {LogKind::Assert, {0, 1, 4}},
        {LogKind::Error, {0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.filter));
        // A fresh world and capture for each case, so lines kept by one filter are not counted for
        // the next.
        World world;
        LogCapture log(world);
        Log::SetFilter(c.filter);
        for (LogKind k : all) Log::Write("line", k);
        std::vector<int> kept;
        for (auto& l : log.lines) kept.push_back(static_cast<int>(l.kind));
        EXPECT_EQ(kept, c.kept);
    }
}

TEST(Log, ASinkThatLogsOrThrowsDoesNotBreakTheLog) {
    World world;
    LogCapture log(world);
    int reentered = 0;
    // Limits the failure to one line, so the sink cannot throw again.
    bool throwOnce = true;
    world.logSinks().Subscribe([&](const std::string& text, const std::string&, LogKind) {
        if (text == "outer") {
            ++reentered;
            Log::Info("from a sink");  // must not loop back into the sinks
        }
        if (text == "boom" && throwOnce) {
            throwOnce = false;
            throw std::runtime_error("sink failed");
        }
    });
    Log::Info("outer");
    EXPECT_EQ(reentered, 1);
    // The line written from inside the sink reaches no sink at all, not even the capture that
    // subscribed earlier.
    EXPECT_EQ(log.Count(LogKind::Log, "from a sink"), 0);
    // The sink's exception travels out to the code that logged; the line after it shows that the
    // guard against re-entry was released on the way.
    EXPECT_THROW(Log::Info("boom"), std::runtime_error);
    Log::Info("later");
    EXPECT_EQ(log.Count(LogKind::Log, "later"), 1) << "the sinks still run after a throwing one";
}

TEST(Log, WithoutAWorldLinesGoToStandardError) {
    // A precondition: a world left current by an earlier test would take the line instead of
    // standard error.
    ASSERT_EQ(World::Current(), nullptr);
    testing::internal::CaptureStderr();
    Log::Warning("no world");
    // With no world there is nothing to subscribe to, and 0 is returned as the id.
    EXPECT_EQ(Log::Subscribe([](const std::string&, const std::string&, LogKind) {}), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[warning] no world\n");
}

// A worker has no world: its held lines reach the world's sinks when the thread that owns the
// world replays them, in order and with their kinds; an inner hold keeps its own lines.
TEST(Log, HeldLinesComeOutOnReplayInOrder) {
    World world;
    LogCapture log(world);
    std::vector<HeldLogLine> outer, inner;
    std::thread worker([&] {
        LogHold hold(outer);
        Log::Error("first");
        {
            // While this inner hold lives it takes the thread's lines; when it ends, the outer one
            // takes over again, so "second" lands in outer.
            LogHold nested(inner);
            Log::Info("inner");
        }
        Log::Warning("second");
    });
    // Joining first means both lists are complete and no longer written to when this thread
    // replays them.
    worker.join();
    // Logged after the worker finished, yet it comes out first, because held lines wait for their
    // Replay.
    Log::Info("direct");
    LogHold::Replay(outer);
    LogHold::Replay(inner);
    std::vector<std::pair<std::string, LogKind>> got;
    for (const auto& line : log.lines) got.emplace_back(line.text, line.kind);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, LogKind>>{{"direct", LogKind::Log},
                                                                 {"first", LogKind::Error},
                                                                 {"second", LogKind::Warning},
                                                                 {"inner", LogKind::Log}}));
}

// The log file keeps the run before under its second name, stops at its bound with a last line
// that says so, and replaces a link in the second name's place without writing through it.
TEST(LogFileTest, KeepsTheRunBeforeAndStopsAtItsBound) {
    TempFolder folder;
    TempFolder elsewhere;
    const auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    std::string problem;
    {
        // The bound of 80 bytes is small on purpose: each "[warning] line N" with its newline
        // takes 17 bytes, so ten of them need 170 and the last cannot fit. The enclosing block
        // ends the log before the file is read.
        auto log = engine::LogFile::Open(folder.path(), problem, 80);
        ASSERT_NE(log, nullptr) << problem;
        for (int i = 0; i < 10; ++i) log->Write("line " + std::to_string(i), engine::LogKind::Warning);
    }
    const std::string first = read(folder.path() / engine::LogFile::FILE_NAME);
    // rfind with position 0 tests for a prefix, so the file must start with these two lines.
    EXPECT_EQ(first.rfind("[warning] line 0\n[warning] line 1\n", 0), 0u) << first;
    EXPECT_NE(first.find("the log file is full"), std::string::npos) << first;
    EXPECT_EQ(first.find("line 9"), std::string::npos) << "nothing after the bound";

    const std::filesystem::path target = elsewhere.Write("other.txt", "keep me");
    // Occupies the second name with a link into another folder before the next Open moves the
    // first run's file there.
    std::filesystem::create_symlink(target, folder.path() / engine::LogFile::PREVIOUS_NAME);
    auto second = engine::LogFile::Open(folder.path(), problem);
    ASSERT_NE(second, nullptr) << problem;
    second->Write("again", engine::LogKind::Error);
    EXPECT_EQ(read(folder.path() / engine::LogFile::PREVIOUS_NAME), first);
    EXPECT_FALSE(std::filesystem::is_symlink(folder.path() / engine::LogFile::PREVIOUS_NAME));
    // The link itself was replaced; the file it pointed to keeps its content.
    EXPECT_EQ(read(target), "keep me");
    EXPECT_EQ(read(folder.path() / engine::LogFile::FILE_NAME), "[error] again\n");
}

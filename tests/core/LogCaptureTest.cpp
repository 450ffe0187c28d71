/*
 * Tests SaveLog, a component that while enabled turns each line sent to engine::Log into a record
 * with kind and local time and adds it to a list. GetLog hands out that list by reference, and
 * each world has its own, so the result depends on which world is current. A manual clock fixes
 * the time, which lets the tests compare whole date texts. The date format and LogHelper's vector
 * texts are checked separately.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/JsonFields.h"
#include "core/JsonTextModule.h"
#include "core/LogHelper.h"
#include "core/SaveLog.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "support/LogCapture.h"

using Drovik::LogHelper;
using Drovik::Logs;
using Drovik::SaveLog;

namespace {

constexpr int64_t TICKS_PER_DAY = engine::TICKS_PER_SECOND * 86'400;

class LogCaptureTest : public ::testing::Test {
protected:
    // The order of the three members matters: the world is built from the clock, and the capture
    // from the world.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::World world{clock};
    LogCapture lines{world};  // keeps standard error quiet
};

TEST_F(LogCaptureTest, EnabledComponentCapturesEveryLineWithKindAndLocalTime) {
    SaveLog* capture = world.CreateNode("services")->AddComponent<SaveLog>();
    engine::Log::Error("boom");
    // The clock moves only when told to, so 65 seconds after 12:00:00 the next line carries
    // exactly 12:01:05.
    clock->Advance(65);
    engine::Log::Warning("careful");
    engine::Log::Info("hello");
    engine::Log::Exception("thrown");

    const auto& logs = SaveLog::GetLog();
    ASSERT_EQ(logs.size(), 4u);
    EXPECT_EQ(logs[0].condition, "boom");
    EXPECT_EQ(logs[0].type, engine::LogKind::Error);
    EXPECT_EQ(logs[0].dateTime, "01/01/2026 12:00:00");
    EXPECT_EQ(logs[1].dateTime, "01/01/2026 12:01:05");
    EXPECT_EQ(logs[2].type, engine::LogKind::Log);
    EXPECT_EQ(logs[3].type, engine::LogKind::Exception);

    // Disabling stops the capture but keeps the records; enabling again adds to the same list.
    capture->SetEnabled(false);
    engine::Log::Info("not kept");
    EXPECT_EQ(SaveLog::GetLog().size(), 4u);
    capture->SetEnabled(true);
    engine::Log::Info("kept again");
    EXPECT_EQ(SaveLog::GetLog().back().condition, "kept again");
}

TEST_F(LogCaptureTest, GetLogIsTheSharedListAndWritesAsJson) {
    std::deque<Logs>& list = SaveLog::GetLog();
    // 20,449 days after 1970-01-01 is 27 December 2025, and nine hours are added. The 3,600 passed
    // beside it does not shift the text, which reads 09:00:00, so the first argument is already
    // local time.
    clock->SetNow(engine::UNIX_EPOCH_TICKS + 20'449 * TICKS_PER_DAY + 9 * 3'600 * engine::TICKS_PER_SECOND, 3'600);
    // AddLog stores a record directly, so this test needs no SaveLog component.
    SaveLog::AddLog(SaveLog::Capture("ad loaded", "at Ads.Load", engine::LogKind::Warning));
    ASSERT_EQ(list.size(), 1u);  // the list handed out earlier sees the new record
    EXPECT_EQ(_DrovikModules::JsonTextModule().ToJson(list),
              R"([{"condition":"ad loaded","stackTrace":"at Ads.Load","type":2,"dateTime":"12/27/2025 09:00:00"}])");
    auto back = _DrovikModules::JsonTextModule().FromJson<Logs>(
        R"({"condition":"c","stackTrace":"","type":4,"dateTime":"x"})");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->type, engine::LogKind::Exception);
}

TEST_F(LogCaptureTest, EachWorldKeepsItsOwnLogs) {
    world.CreateNode("services")->AddComponent<SaveLog>();
    engine::Log::Info("first world");
    {
        // Building this world makes it the current one, so GetLog now gives its own empty list. It
        // has no SaveLog component, and the line logged next is therefore kept nowhere.
        engine::World other;
        other.logSinks().SetStderr(false);
        EXPECT_TRUE(SaveLog::GetLog().empty());
        engine::Log::Info("second world");
        EXPECT_TRUE(SaveLog::GetLog().empty());
    }
    // The first world has to be made current again before its list can be read.
    world.MakeCurrent();
    ASSERT_EQ(SaveLog::GetLog().size(), 1u);
    EXPECT_EQ(SaveLog::GetLog()[0].condition, "first world");
}

TEST(SaveLogDateTest, FormatsCalendarTicks) {
    // Ticks count from the year 1. Fractions of a second are cut: the 9,999,999 extra ticks below
    // are one short of a second and leave the time at 23:59:59.
    const int64_t second = engine::TICKS_PER_SECOND;
    EXPECT_EQ(SaveLog::FormatDateTime(0), "01/01/0001 00:00:00");
    EXPECT_EQ(SaveLog::FormatDateTime(engine::UNIX_EPOCH_TICKS), "01/01/1970 00:00:00");
    // 2024-02-29 23:59:59 (a leap day), 19,782 days after 1970-01-01.
    EXPECT_EQ(SaveLog::FormatDateTime(engine::UNIX_EPOCH_TICKS + 19'782 * TICKS_PER_DAY + 86'399 * second + 9'999'999),
              "02/29/2024 23:59:59");
    // A time before the first tick is held at the start of the calendar.
    EXPECT_EQ(SaveLog::FormatDateTime(-5), "01/01/0001 00:00:00");
}

TEST(LogHelperTest, VectorTexts) {
    EXPECT_EQ(LogHelper::Log(engine::Vector3(1, 2, 3)), "(1, 2, 3)");
    EXPECT_EQ(LogHelper::Log(engine::Vector2(0.5f, -2.25f)), "(0.5, -2.25)");
    // Floats get their short form, 0.1 without its binary tail, and turn to scientific at 1e7.
    EXPECT_EQ(LogHelper::Log(engine::Vector2(0.1f, 1e7f)), "(0.1, 1E+07)");

    engine::World world;
    LogCapture lines{world};
    // With a name the vector is logged rather than returned: the name first, then one line for
    // each axis.
    LogHelper::Log(engine::Vector2(3, 4.5f), "target");
    ASSERT_EQ(lines.lines.size(), 3u);
    EXPECT_EQ(lines.lines[0].text, "target");
    EXPECT_EQ(lines.lines[1].text, "x: 3");
    EXPECT_EQ(lines.lines[2].text, "y: 4.5");
}

}  // namespace

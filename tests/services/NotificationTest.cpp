// Local reminders on the simulated notification channel: what notifications.json in the data
// folder holds after the game starts, wins, pauses, resumes and quits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/Application.h"
#include "engine/ManualClock.h"
#include "engine/Resources.h"
#include "features/research/ResearchController.h"
#include "modes/Game.h"
#include "services/BaseNotification.h"
#include "services/ModuleController.h"
#include "services/NotificationBehaviour.h"
#include "services/NotificationController.h"
#include "services/PlatformServicesConfig.h"
#include "state/DateTimeSaveData.h"
#include "state/PlayerSecret.h"
#include "support/GameScene.h"
#include "support/LogCapture.h"
#include "support/ResearchRecord.h"
#include "support/TempFolder.h"
#if defined(TIDEWAR_DEV_TOOLS)
#include "tools/CheatCode.h"
#endif

using namespace Drovik;
using scenetest::GameScene;

namespace {

constexpr double FRAME = 1.0 / 60;
// 2027-01-04 23:00, local time, as calendar ticks.
constexpr int64_t MONDAY_23H = engine::UNIX_EPOCH_TICKS + 1799103600LL * engine::TICKS_PER_SECOND;

struct Reminder {
    std::string text;
    std::string fireTime;
};

// What the tests need from notifications.json. Fields that the file lacks stay empty.
struct Channel {
    std::string permission;
    std::string channel;
    std::vector<Reminder> reminders;
};

/// One run of the game on the data folder `folder`: the module root with the notification
/// component, the research owner and the notification controller.
struct GameRun {
    // Builds a run up to the end of its start step. The order carries meaning: folders and clock
    // are set before the scene loads, the level and flag before the start step that acts on them,
    // and the research record is changed last.
    GameRun(const TempFolder& folder, int32_t level, bool flag, std::string permission = "grant",
        std::function<void(ResearchSaveData&)> research = {}, const std::filesystem::path& data = {}) {
        world.logSinks().SetStderr(false);
        // Only a run that brings its own data folder changes the root. It has to happen before the
        // load, so that the run finds the messages there.
        if (!data.empty()) engine::Resources::SetRoot(data);
        clock->SetNow(MONDAY_23H, 0);
        world.application().persistentDataPath = folder.path().string();
        PlatformServicesConfig platform;
        platform.notificationPermission = std::move(permission);
        scene.Load(world, [&](engine::World& w, engine::Node* root) {
            // Set while the scene is being built, so that the simulated answer to the permission
            // request is known before the first step.
            scene.services->platformConfig = platform;
            engine::Node* modules = w.CreateNode("ModuleController");
            behaviour = modules->AddChild("Notification")->AddComponent<NotificationBehaviour>();
#if defined(TIDEWAR_DEV_TOOLS)
            cheat = modules->AddChild("Cheat")->AddComponent<CheatCode>();
#endif
            // Added after its children, which it looks up.
            modules->AddComponent<ModuleController>();
            researcher = root->AddChild("Research")->AddComponent<ResearchController>();
            controller = root->AddChild("Notification")->AddComponent<NotificationController>();
        });
        // Set between the load and the start step. A start at level 3 sets nothing up, while one
        // at level 5 does.
        _BaseBehaviour::PlayerData()->level = level;
        Pool::Get<Game>()->isHaveNotification = flag;
        world.Step(FRAME);  // the start step
        // Runs after the start step on the record that the research owner holds, so the changes
        // count at the next pause or quit.
        if (research) research(*researcher->researchSaveData);
    }
    // The resource root is shared by the whole process. Without this, a later test would go on
    // reading from the folder of this run.
    ~GameRun() { engine::Resources::SetRoot({}); }
    void Pause() { world.SetPaused(true); }

    // Declared before the world, which takes it on construction.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::World world{clock};
    LogCapture log{world};
    GameScene scene;
    NotificationBehaviour* behaviour = nullptr;
    NotificationController* controller = nullptr;
    ResearchController* researcher = nullptr;
#if defined(TIDEWAR_DEV_TOOLS)
    CheatCode* cheat = nullptr;
#endif
};

// Reads what the channel has stored on disk. Parsing is told not to throw, so a missing or broken
// file gives a value that is no object, and the result is an empty Channel. To a test, no file and
// no reminders therefore look the same.
Channel Read(const TempFolder& folder) {
    Channel read;
    std::ifstream in(folder.path() / "notifications.json");
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) return read;
    read.permission = json.value("permission", "");
    if (json.contains("channel")) read.channel = json["channel"].value("id", "");
    for (const auto& r : json.value("reminders", nlohmann::json::array()))
        read.reminders.push_back({r.value("text", ""), r.value("fireTime", "")});
    return read;
}

// Keeps the order of the file, so comparing the result also checks the order in which the
// reminders were stored.
std::vector<std::string> FireTimes(const Channel& channel) {
    std::vector<std::string> times;
    for (const Reminder& r : channel.reminders) times.push_back(r.fireTime);
    return times;
}

// The three comeback reminders from Monday 23:00: 21:00 on the fourth day, 20:00 on the
// fifth, 14:00 on the eighth.
const std::vector<std::string> COMEBACK = {"2027-01-08 21:00:00", "2027-01-09 20:00:00", "2027-01-12 14:00:00"};

// Takes the first list by value and appends to that copy, so COMEBACK stays unchanged for the
// other cases.
std::vector<std::string> With(std::vector<std::string> first, const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Changes the record in place. The 120 is the number of seconds left until the next hook: with 59
// of 60 hooks at 23:00, the stock is full at 23:02.
void Hooks(ResearchSaveData& record, int32_t count, int32_t limit) {
    auto hooks = record.GetSalvageToolCountData(SalvageToolType::Hook);
    hooks->count = count;
    hooks->limit = limit;
    record.timeResetHook = 120;
}

}  // namespace

TEST(NotificationTest, APauseOrQuitSchedulesTheRemindersThatApply) {
    struct Case {
        const char* what;
        int32_t level;
        bool flag;
        std::function<void(ResearchSaveData&)> research;
        std::vector<std::string> fireTimes;
    };
    // With the stock at its limit no hook reminder is due, which leaves the other reminders to be
    // tested alone.
    auto full = [](ResearchSaveData& r) { Hooks(r, 60, 60); };
    const Case cases[] = {
        {"level 3: not set up", 3, true, full, {}},
        {"flag off", 5, false, full, {}},
        {"hooks at the limit, no research: the comeback reminders", 5, true, full, COMEBACK},
        {"one hook short: full after the recharge left", 5, true, [](ResearchSaveData& r) { Hooks(r, 59, 60); },
         With({"2027-01-04 23:02:00"}, COMEBACK)},
        {"a raised limit counts: five short, four charges of 900 s more", 5, true,
         [](ResearchSaveData& r) { Hooks(r, 60, 65); }, With({"2027-01-05 00:02:00"}, COMEBACK)},
        {"research a minute overdue (no time in the table): scheduled as it is", 5, true,
         [](ResearchSaveData& r) {
             Hooks(r, 60, 60);
             SaveResearchNode(r, 3, 1, false);
             // A start 60 seconds ago with no duration ends at 22:59, a minute before now. The
             // expected time is that past one, so it is not moved to the present. The node has to
             // be saved first, or there would be nothing here to set the time on.
             r.GetResearchNode(3)->timeStart = DateTimeSaveData::LocalNow() - 60 * engine::TICKS_PER_SECOND;
         },
         With({"2027-01-04 22:59:00"}, COMEBACK)},
    };
    for (const Case& c : cases) {
        // Each case has its own folder, so no reminder of an earlier case is read.
        TempFolder folder;
        {
            // The inner block ends the run before the file is read, so the check sees what remains
            // on disk.
            GameRun run(folder, c.level, c.flag, "grant", c.research);
            run.Pause();
        }
        std::vector<std::string> times = FireTimes(Read(folder));
        EXPECT_EQ(times, c.fireTimes) << c.what;
    }
}

TEST(NotificationTest, AWinAtLevelFourSetsUpAndAsksAndTheNextPauseSchedules) {
    TempFolder folder;
    GameRun run(folder, 3, true);
    // A start at level 3 has set nothing up, so this pause must store no reminder.
    run.Pause();
    EXPECT_TRUE(Read(folder).reminders.empty());
    run.world.SetPaused(false);
    // The level is raised before the event, because the win handler decides by the current level.
    _BaseBehaviour::PlayerData()->level = 4;
    EventController::RaiseEvent(EventName::GAMEPLAY_LEVEL_WIN);
    // Exactly 1 also shows that the start at level 3 did not ask for permission.
    EXPECT_EQ(run.behaviour->Notification().authorizationCount(), 1);
    const Channel asked = Read(folder);
    EXPECT_EQ(asked.permission, "granted");
    EXPECT_EQ(asked.channel, "notification_channel");
    // The win prepares the channel; the reminders themselves are written at this pause.
    run.Pause();
    EXPECT_EQ(FireTimes(Read(folder)), COMEBACK) << "a full stock of hooks and no research: the comebacks";
    run.world.SetPaused(false);
    EventController::RaiseEvent(EventName::GAMEPLAY_LEVEL_WIN);
    EXPECT_EQ(run.behaviour->Notification().initCount(), 1) << "set up once";
    // A second win asks again, although the set-up is not repeated.
    EXPECT_EQ(run.behaviour->Notification().authorizationCount(), 2);
}

TEST(NotificationTest, TheNextStartCancelsAResumeDoesNotAndAQuitSchedules) {
    TempFolder folder;
    {
        GameRun run(folder, 5, true);
        run.Pause();
        const size_t scheduled = Read(folder).reminders.size();
        // Without this check, the empty list after the next start would prove nothing.
        EXPECT_GT(scheduled, 0u);
        run.world.SetPaused(false);
        EXPECT_EQ(Read(folder).reminders.size(), scheduled) << "a resume keeps them";
    }
    {
        // The first run is gone by now, so the folder is all that links the two. This one starts
        // with the reminders of the first still in the file.
        GameRun next(folder, 5, true);
        EXPECT_TRUE(Read(folder).reminders.empty()) << "the next start cancels them";
        // A quit without a pause before it must store the same list as a pause.
        next.world.Quit();
        EXPECT_EQ(FireTimes(Read(folder)), COMEBACK) << "a quit schedules";
    }
}

TEST(NotificationTest, FewerMessagesTheTestReminderAndARefusedPermission) {
    {
        TempFolder folder, data;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the run reads it. One comeback message is given, so one of the three comeback reminders
        // can be filled.
        std::ofstream(data.path() / "NotificationData.json") << R"({"listMgs":["hooks","research","comeback"]})";
        GameRun run(folder, 5, true, "grant", [](ResearchSaveData& r) { Hooks(r, 59, 60); }, data.path());
        // Seconds from the pause: 10 puts the test reminder at 23:00:10, ahead of the hook
        // reminder at 23:02.
        run.behaviour->Notification().m_CheatCodeShowNotificationTime = 10;
        run.Pause();
        // The research message goes unused because no research is running.
        EXPECT_EQ(FireTimes(Read(folder)), std::vector<std::string>({"2027-01-04 23:00:10", "2027-01-04 23:02:00",
                                                                     COMEBACK[0]}))
            << "the test reminder first, then only the reminders with a message";
    }
    {
        TempFolder folder;
        // The level and flag would allow reminders here, so the refusal is the one thing that
        // holds them back.
        GameRun run(folder, 5, true, "refuse");
        run.Pause();
        const Channel refused = Read(folder);
        EXPECT_EQ(refused.permission, "refused");
        EXPECT_TRUE(refused.reminders.empty());
        EXPECT_GT(run.log.Count(engine::LogKind::Warning, "not permitted"), 0);
    }
}

#if defined(TIDEWAR_DEV_TOOLS)
TEST(NotificationTest, ThePanelRowSetsTheTestReminderAndABadNumberChangesNothing) {
    TempFolder folder;
    GameRun run(folder, 5, true);
    CheatCode::Row row;
    for (const auto& r : run.cheat->rows())
        if (r->buttonText == "Send Test Notification") row = r;
    // The row stays null if no button has that text, so this stops the test before the row is
    // used.
    ASSERT_TRUE(row);
    ASSERT_EQ(row->inputParams.size(), 1u);
    EXPECT_EQ(row->inputParams[0].label, "Second");
    EXPECT_EQ(row->inputParams[0].value, "10");
    // Pressed first with the default input, so that the field holds 10 and a change by the bad
    // press would show.
    run.cheat->Press(row);
    EXPECT_EQ(run.behaviour->Notification().m_CheatCodeShowNotificationTime, 10);
    row->inputParams[0].value = "ten";
    run.cheat->Press(row);
    // Text that is no number must leave the earlier 10 in place and not turn it into 0; the press
    // is answered with an error line instead.
    EXPECT_EQ(run.behaviour->Notification().m_CheatCodeShowNotificationTime, 10);
    EXPECT_GT(run.log.Count(engine::LogKind::Error, "Send Test Notification"), 0);
}
#endif

/*
 * Checks that one module root serves the whole run and that creating it sets the frame rate and
 * the log filter. Kit builds such a root inside a scene load and keeps references that can tell
 * whether an object still exists. The filter rule is tested on its own with bare preferences, then
 * through a real creation, where the preference must be stored before the load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/LogSinks.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "services/ModuleController.h"
#include "services/NotificationBehaviour.h"
#include "support/LogCapture.h"
#include "tools/sheets/GoogleSheetToCSV.h"
#if defined(TIDEWAR_DEV_TOOLS)
#include "tools/CheatCode.h"
#endif

using namespace Drovik;

namespace {

/// A module root with its components on inactive children, as a scene load builds it.
struct Kit {
    // References rather than raw pointers, because the tests ask whether an object is still alive
    // after it may have been destroyed.
    engine::Ref<ModuleController> controller;
    engine::Ref<NotificationBehaviour> notification;
    engine::Ref<_DrovikModules::GoogleSheetToCSV> sheet;
#if defined(TIDEWAR_DEV_TOOLS)
    engine::Ref<CheatCode> cheat;
#endif

    void Load(engine::World& world) {
        world.LoadScene([this](engine::World& w) {
            engine::Node* root = w.CreateNode("ModuleController");
            engine::Node* notificationNode = root->AddChild("Notification");
            notification = notificationNode->AddComponent<NotificationBehaviour>();
            notificationNode->SetActive(false);
            engine::Node* sheetNode = root->AddChild("Tools")->AddChild("Sheet");
            sheet = sheetNode->AddComponent<_DrovikModules::GoogleSheetToCSV>();
            sheetNode->SetActive(false);
#if defined(TIDEWAR_DEV_TOOLS)
            cheat = root->AddChild("Cheat")->AddComponent<CheatCode>();
#endif
            // The controller goes on last, when the children it has to find are already in place.
            controller = root->AddComponent<ModuleController>();
        });
    }
};

/// The kinds of the lines that get through `filter`.
std::vector<engine::LogKind> Kept(engine::LogKind filter) {
    engine::LogSinks sinks;
    // Keeps the sample lines out of the test output.
    sinks.SetStderr(false);
    sinks.SetFilter(filter);
    std::vector<engine::LogKind> kept;
    sinks.Subscribe([&](const std::string&, const std::string&, engine::LogKind kind) { kept.push_back(kind); });
    for (engine::LogKind kind : {engine::LogKind::Error, engine::LogKind::Warning, engine::LogKind::Log})
        sinks.Write("line", kind);
    return kept;
}

const std::vector<engine::LogKind> EVERYTHING = {engine::LogKind::Error, engine::LogKind::Warning, engine::LogKind::Log};
const std::vector<engine::LogKind> WARNINGS_AND_ERRORS = {engine::LogKind::Error, engine::LogKind::Warning};

}  // namespace

TEST(ModuleControllerTest, TheFirstRootServesTheRunAndALaterOneOnlyDestroysItself) {
    engine::World world;
    LogCapture log(world);
    Kit first;
    first.Load(world);
    ASSERT_TRUE(first.controller.alive());
    EXPECT_EQ(ModuleController::instance(), first.controller.get());
    EXPECT_EQ(ModuleController::notificationBehaviour(), first.notification.get()) << "found on an inactive child";
    EXPECT_EQ(ModuleController::googleSheetToCSV(), first.sheet.get()) << "found on an inactive grandchild";
#if defined(TIDEWAR_DEV_TOOLS)
    EXPECT_EQ(ModuleController::cheatCode(), first.cheat.get());
#endif

    // What the first root set is changed; a second root that ran its set-up would undo it.
    world.application().targetFrameRate = 30;
    // Together with the stored 1 below, this makes a repeated set-up visible: it would put the
    // frame rate back to 60 and open the filter to all kinds, where 30 and errors alone are
    // expected.
    world.logSinks().SetFilter(engine::LogKind::Error);
    world.prefs().SetInt(ModuleController::LOG_ENABLED_KEY, 1);

    Kit second;
    second.Load(world);
    // The later root is checked after a step, by which time its destruction must have taken
    // effect.
    world.Step(0.02);
    EXPECT_TRUE(first.controller.alive()) << "kept across the scene load";
    EXPECT_FALSE(second.controller.alive());
    EXPECT_FALSE(second.notification.alive()) << "the later root's whole object goes";
    // The static accessors must still lead to the first root and its components; had the second
    // one registered itself, they would now point at destroyed objects.
    EXPECT_EQ(ModuleController::instance(), first.controller.get());
    EXPECT_EQ(ModuleController::notificationBehaviour(), first.notification.get());
    EXPECT_EQ(ModuleController::googleSheetToCSV(), first.sheet.get());
#if defined(TIDEWAR_DEV_TOOLS)
    EXPECT_EQ(ModuleController::cheatCode(), first.cheat.get());
#endif
    EXPECT_EQ(world.application().targetFrameRate, 30);
    EXPECT_EQ(world.logSinks().filter(), engine::LogKind::Error);
}

TEST(ModuleControllerTest, TheLogFilterLetsEverythingThroughOnlyForADeveloperBuildOrTheIntegerOne) {
    struct Case {
        const char* what;
        bool developerBuild;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*store)(engine::Prefs&);
        // A reference to one of the two lists above, which live as long as the program.
        const std::vector<engine::LogKind>& kept;
    } cases[] = {
        {"no preference", false, [](engine::Prefs&) {}, WARNINGS_AND_ERRORS},
        {"the integer 1", false, [](engine::Prefs& p) { p.SetInt(ModuleController::LOG_ENABLED_KEY, 1); }, EVERYTHING},
        {"the integer 2", false, [](engine::Prefs& p) { p.SetInt(ModuleController::LOG_ENABLED_KEY, 2); }, WARNINGS_AND_ERRORS},
        {"the float 1", false, [](engine::Prefs& p) { p.SetFloat(ModuleController::LOG_ENABLED_KEY, 1); }, WARNINGS_AND_ERRORS},
        {"the text 1", false, [](engine::Prefs& p) { p.SetString(ModuleController::LOG_ENABLED_KEY, "1"); }, WARNINGS_AND_ERRORS},
        {"a developer build", true, [](engine::Prefs&) {}, EVERYTHING},
        {"a developer build, 0 stored", true, [](engine::Prefs& p) { p.SetInt(ModuleController::LOG_ENABLED_KEY, 0); }, EVERYTHING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new store for each case, so that a value of one type cannot remain for the next.
        engine::Prefs prefs;
        c.store(prefs);
        EXPECT_EQ(Kept(ModuleController::LogFilterFor(c.developerBuild, prefs)), c.kept);
    }
}

TEST(ModuleControllerTest, CreationSetsSixtyFramesAndTheFilterOfThisBuildFromTheStore) {
    // Each pass gets its own world, so the second creation is the first root of its run and does
    // its set-up.
    for (bool logEnabled : {false, true}) {
        SCOPED_TRACE(logEnabled ? "logging switched on" : "no preference");
        engine::World world;
        LogCapture log(world);
        // Must come before the load, because the filter is chosen when the controller is created.
        if (logEnabled) world.prefs().SetInt(ModuleController::LOG_ENABLED_KEY, 1);
        Kit kit;
        kit.Load(world);
        EXPECT_EQ(world.application().targetFrameRate, 60);
        engine::Log::Info("plain line");
        engine::Log::Warning("warning line");
#if defined(TIDEWAR_DEV_TOOLS)
        const bool everything = true;  // a developer build, whatever the store says
#else
        // Outside a developer build the store decides, so the plain line is expected in the second
        // pass and not in the first.
        const bool everything = logEnabled;
#endif
        EXPECT_EQ(log.Count(engine::LogKind::Log, "plain line"), everything ? 1 : 0);
        // Warnings pass either filter, which also shows that the capture works when the plain line
        // is absent.
        EXPECT_EQ(log.Count(engine::LogKind::Warning, "warning line"), 1);
    }
}

/*
 * Checks the service hub in a loaded scene, together with its clock text and its static text
 * helpers. The scene tests replace parts of the world before the scene loads: a preference store
 * that counts commits, a temporary data folder and, for the studio post, a fake network. They then
 * call the hub and read the results from the log, the files, the opened addresses, the recorded
 * requests and the commit count.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/Application.h"
#include "engine/FakeHttp.h"
#include "modes/Game.h"
#include "services/ServiceData.h"
#include "services/TimeModule.h"
#include "support/AnalyticsRecorder.h"
#include "support/GameScene.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace Drovik;
using scenetest::CountingPrefs;
using scenetest::GameScene;

namespace {

constexpr const char* SIMULATED_ID = "5a1e0d3c-7f42-4b8e-9c61-2d0f8a4b7e19";

class HubMembersTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto counting = std::make_unique<CountingPrefs>();
        // The raw pointer is taken before the move hands ownership to the world. It stays usable
        // for as long as the world keeps this store.
        prefs = counting.get();
        world.SetPrefs(std::move(counting));
        // Set before a test loads its scene, so that the journal and the support file land in the
        // temporary folder.
        world.application().persistentDataPath = folder.path().string();
    }
    // Returns the whole journal as one text; a file that cannot be opened gives an empty string.
    std::string Journal() const {
        std::ifstream in(folder.path() / "analytics.jsonl");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Declared before the world and therefore destroyed after it, so the folder outlives whatever
    // writes there.
    TempFolder folder;
    engine::World world;
    LogCapture log{world};
    CountingPrefs* prefs = nullptr;
    GameScene scene;
};

}  // namespace

TEST(TimeModuleTest, SecondsSplitIntoClockTextFromTheFirstPartThatIsNotZero) {
    struct Case {
        int64_t seconds;
        const char* text;
        const char* spaced;
        const char* min3;
    };
    // 90061 seconds is one day, one hour, one minute and one second. Leading zero parts are
    // dropped but later ones stay: 3600 gives "01:00:00", and 0 still prints its seconds. The Min3
    // form keeps at least hours, minutes and seconds, so 59 becomes "00:00:59".
    const Case cases[] = {
        {86400 + 3600 + 60 + 1, "01:01:01:01", "01 : 01 : 01 : 01", "01:01:01:01"},
        {59, "59", "59", "00:00:59"},
        {61, "01:01", "01 : 01", "00:01:01"},
        {3600, "01:00:00", "01 : 00 : 00", "01:00:00"},
        {0, "00", "00", "00:00:00"},
    };
    for (const Case& c : cases) {
        TimeModule time;
        time.SetTotalSeconds(c.seconds);
        EXPECT_EQ(time.GetTimeString(false), c.text) << c.seconds;
        EXPECT_EQ(time.GetTimeString(true), c.spaced) << c.seconds;
        EXPECT_EQ(time.GetTimeStringMin3(false), c.min3) << c.seconds;
    }
    TimeModule time;
    time.SetTotalSeconds(2 * 86400 + 5 * 3600 + 7 * 60 + 9);
    EXPECT_EQ(time.days, 2);
    EXPECT_EQ(time.GetHours(), 5);
    EXPECT_EQ(time.GetMinutes(), 7);
    EXPECT_EQ(time.GetSeconds(), 9);
}

TEST(HubHelpersTest, TextHelpersKeepTheirRules) {
    // A space becomes %20 and not a plus sign, which a mail program would show as it is.
    EXPECT_EQ(ServicesController::MyEscapeURL("Tidewar Android Support"), "Tidewar%20Android%20Support");
    EXPECT_EQ(ServicesController::MyEscapeURL("a&b=c\n"), "a%26b%3Dc%0A");
    // The part before the dot counts thousands and the part after it is added: 12 * 1000 + 3 =
    // 12003. Without a dot, the added part is 0.
    EXPECT_EQ(ServicesController::GetIntDeviceVerion("12.3"), 12003);
    EXPECT_EQ(ServicesController::GetIntDeviceVerion("7"), 7000);
    struct Case {
        int64_t number;
        int64_t milestone;
    };
    // The milestone is the largest power of ten that does not exceed the number, held between 10
    // and 1000000000. So 5 rises to 10, 12345 gives 10000, and 99999999999 stops at the upper
    // bound.
    for (Case c : {Case{5, 10}, Case{99, 10}, Case{100, 100}, Case{12345, 10000}, Case{99999999999, 1000000000}})
        EXPECT_EQ(ServicesController::GetMilestone(c.number), c.milestone) << c.number;
}

TEST_F(HubMembersTest, TheAdvertisingIdIsReadOnceAndNeverWrittenToALogTheJournalOrTheSupportFile) {
    scene.Load(world);
    // The consent form's simulated answer comes after its delay.
    for (int frame = 0; frame < 60; ++frame) world.Step(1.0 / 60);
    ServicesController& services = *scene.services;
    ASSERT_TRUE(services.IsHaveIDFA()) << "read after the consent step";
    EXPECT_EQ(services.UserIDFA(), SIMULATED_ID);
    // The id is already known here, so a second request must not log another line; the count stays
    // at 1.
    services.RequestUserIdfa();
    EXPECT_EQ(log.Count(engine::LogKind::Warning, "advertisingId known"), 1);
    // Gives the journal an event after the id has become known, a point where it could leak.
    services.PushEvent("play_level_1");

    ASSERT_TRUE(services.SaveLogToFile());
    std::ifstream in(folder.path() / ServicesController::LOG_FILE);
    std::stringstream file;
    file << in.rdbuf();
    const std::string text = file.str();
    // rfind with position 0 matches only at the very start, so this is a starts-with test. The
    // file says "known" in place of the id.
    EXPECT_EQ(text.rfind("IDFA:known\n\nLog:\n[", 0), 0u) << text.substr(0, 40);
    EXPECT_NE(text.find("\n\nPlayerData:\n2"), std::string::npos);
    EXPECT_NE(text.find("\n\nServiceData:\n2"), std::string::npos);
    EXPECT_EQ(text.find("revTotalAd"), std::string::npos) << "the records are enciphered";

    world.Step(1.0);
    // The capture was attached before the scene loaded, so lines from the start, from the consent
    // step and from this last second are all searched.
    for (const auto& line : log.lines) EXPECT_EQ(line.text.find(SIMULATED_ID), std::string::npos) << line.text;
    EXPECT_EQ(Journal().find(SIMULATED_ID), std::string::npos);
    EXPECT_EQ(text.find(SIMULATED_ID), std::string::npos);
}

TEST_F(HubMembersTest, LinksMailAndTheStudioPostGoWhereTheConfigurationSays) {
    auto network = std::make_unique<engine::FakeHttp>();
    engine::FakeHttp* http = network.get();
    world.SetHttp(std::move(network));
    // The callback runs while the scene is being built, so the hub has this configuration before
    // the first step.
    scene.Load(world, [&](engine::World&, engine::Node*) {
        auto config = std::make_shared<ServicesConfig>();
        config->privacyPolicy = "https://quillorn.example/privacy";
        config->emailSupport = "support@quillorn.example";
        scene.services->config = config;
    });
    ServicesController& services = *scene.services;
    // Changed after the load and still found in the mail, so the name is read when the mail is
    // composed.
    world.application().productName = "Tidewar";
    services.OpenPrivacyPolicyURL();
    services.SendEmail();
    ASSERT_EQ(world.application().openedUrls().size(), 2u);
    EXPECT_EQ(world.application().openedUrls()[0], "https://quillorn.example/privacy");
    EXPECT_EQ(world.application().openedUrls()[1].rfind(
                  "mailto:support@quillorn.example?subject=Tidewar%20Android%20Support&body=Tidewar%20version%3A%201.0.0", 0),
              0u);
    EXPECT_TRUE(std::ifstream(folder.path() / ServicesController::LOG_FILE).good()) << "the mail attaches the log file";

    // Blanks count as no address, not just an empty string.
    services.config->privacyPolicy = "  ";
    services.OpenPrivacyPolicyURL();
    EXPECT_EQ(world.application().openedUrls().size(), 2u) << "a blank address opens nothing";

    services.SendATTAnalytic("first_open");
    // Exactly one request in total, so neither the scene load nor the calls above have used the
    // network.
    ASSERT_EQ(http->requests().size(), 1u);
    const auto& post = *http->requests()[0];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.url, ServicesController::STUDIO_ANALYTICS_URL);
    // The body is form-encoded, brackets included: data%5BeventName%5D stands for data[eventName].
    EXPECT_NE(post.requestBody.find("data%5BeventName%5D=first_open"), std::string::npos);
    EXPECT_NE(post.requestBody.find("data%5BappVersion%5D=1.0.0"), std::string::npos);
}

TEST_F(HubMembersTest, TheRemoteConfigurationNeverLoadsAndADeveloperResetSavesNothing) {
    scene.Load(world);
    // Ten seconds of frames, which gives a late load the time to show up before its count is
    // checked.
    for (int i = 0; i < 600; ++i) world.Step(1.0 / 60);
    EXPECT_EQ(scene.recorder->Count(EventName::SERVICE_FIREBASE_LOADED), 1) << "the analytics service started";
    EXPECT_EQ(scene.recorder->Count(EventName::SERVICE_REMOTE_CONFIG_LOADED), 0);
    EXPECT_EQ(scene.services->DataRemote(), scene.services->DataNormal());

    // A value that differs from the stored one, so that a save would leave a trace.
    Pool::Get<ServiceData>()->revTotalAd = 3;
    Pool::Get<Game>()->isDebugReset = true;
    // Counted after the load, since starting the scene may commit on its own.
    const int commits = prefs->commits;
    scene.services->SaveData();
    EXPECT_EQ(prefs->commits, commits);
    // An unchanged commit count alone would not rule out a record that was set but not committed,
    // so the store itself is read as well.
    auto stored = scene.services->DataSecure()->GetObject<ServiceData>(ServicesController::SERVICE_DATA_KEY, nullptr);
    EXPECT_TRUE(!stored || stored->revTotalAd == 0) << "the record was not even set";
}

/*
 * Tests the player record on its own: its starting values, its JSON form, its currency and version
 * updates, and its play-time and session counters. The fixture runs a small scene in a world
 * driven by a hand-set clock, so an event raised by the record reaches the recorder and a save
 * reads whatever time the test has chosen. Each test gets a new fixture and so a new record, but
 * steps inside one test share it and build on each other.
 */
#include "state/PlayerSecret.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/JsonTextModule.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "support/GameScene.h"

using namespace Drovik;

namespace {

// The LL suffix makes the product 64-bit from its first multiplication; a day in ticks does not
// fit in 32 bits.
constexpr int64_t DAY = 24LL * 3600 * engine::TICKS_PER_SECOND;
constexpr int64_t T0 = 638'000'000'000'000'000;  // a day in 2022, local

class PlayerSecretTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.logSinks().SetStderr(false);
        // The time is set before the scene loads, so code that reads the clock during loading
        // already sees T0.
        clock->SetNow(T0, 0);
        world.LoadScene([this](engine::World& w) {
            engine::Node* root = w.CreateNode("EventController");
            root->AddComponent<EventController>();
            recorder = root->AddChild("Recorder")->AddComponent<EventRecorder>();
        });
    }
    // The clock must stay declared above the world: members are initialised in declaration order,
    // and the world's initialiser takes this pointer.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::World world{clock};
    // Filled in by the scene callback and not owned here; it points at a component that belongs to
    // the world's scene.
    EventRecorder* recorder = nullptr;
    PlayerSecret player;
};

}  // namespace

TEST_F(PlayerSecretTest, ANewRecordHasTheFreshInstallValues) {
    EXPECT_EQ(player.session, 0);
    EXPECT_EQ(player.level, 1);
    EXPECT_EQ(player.questId, 1);
    EXPECT_EQ(player.levelTracking, 1);
    EXPECT_EQ(player.dailyGemUpFleetAdsRemain, 3);
    EXPECT_EQ(player.upFleetCount, 1);
    EXPECT_TRUE(player.isHaveSound && player.isHaveMusic && player.isHaveHaptic);
    EXPECT_FALSE(player.isBoughtNoAds || player.isBoughtCaptainPack || player.isBoughtLimitPack4 || player.isPaidUser);
    EXPECT_EQ(player.gold, 0);
    EXPECT_TRUE(player.dictUserVersion.empty());
}

TEST_F(PlayerSecretTest, JsonKeepsDeclaredOrderBigNumbersAsTextAndDefaultsForMissingMembers) {
    _DrovikModules::JsonTextModule json;
    // This value is above the 64-bit integer limit of about 9.2 × 10^18, so it has to be parsed
    // from text and would lose digits if it passed through an integer or a double.
    player.gold = BigInteger::Parse("98765432109876543210");
    player.AddUserVersion("1.2", "AB_20240806_v1", false);
    const std::string text = json.ToJson(player);
    // Searching backwards from position 0 can match at index 0 and nowhere else, which makes this
    // a "starts with" check on the order of the first four members.
    EXPECT_EQ(text.rfind(R"({"lastTickPlayTime":0,"startTickPlayTime":0,"lastVersion":"","session":0,)", 0), 0u)
        << text;
    EXPECT_NE(text.find(R"("gold":"98765432109876543210")"), std::string::npos) << text;
    // The first closing brace ends the map and the second ends the record, so this also pins the
    // map as the last member written.
    EXPECT_NE(text.find(R"("dictUserVersion":{"1.2":"AB_20240806_v1"}})"), std::string::npos) << text;

    // The text names two members; the two checked last are absent from it and must hold the same
    // values as in a new record, 1 and true.
    auto partial = json.FromJson<PlayerSecret>(R"({"gold":"12","level":5})");
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(partial->gold, 12);
    EXPECT_EQ(partial->level, 5);
    EXPECT_EQ(partial->upFleetCount, 1);
    EXPECT_TRUE(partial->isHaveMusic);
}

TEST_F(PlayerSecretTest, CurrencyChangesAddSignedAmountsAndAlwaysRaiseOneEmptyEvent) {
    struct Case {
        const char* what;
        int64_t start;
        int64_t amount;
        int64_t expected;
    };
    const Case cases[] = {
        {"earn", 100, 50, 150},
        {"spend", 100, -30, 70},
        {"overspend", 10, -25, -15},
        {"zero", 7, 0, 7},
    };
    for (const Case& c : cases) {
        for (bool isGold : {true, false}) {
            BigInteger& balance = isGold ? player.gold : player.gem;
            // Writing through the reference sets the chosen balance directly, without AddGold or
            // AddGem, and the recorder is then cleared so that the count of one belongs to the
            // call under test.
            balance = c.start;
            recorder->events.clear();
            if (isGold) player.AddGold(c.amount);
            else player.AddGem(c.amount);
            // Balances have no floor: the overspend case goes from 10 to -15.
            EXPECT_EQ(balance, c.expected) << c.what << (isGold ? " gold" : " gem");
            ASSERT_EQ(recorder->events.size(), 1u) << c.what;
            const auto& raised = recorder->events.front();
            EXPECT_EQ(raised.name, EventName::CURRENCY_CHANGE);
            EXPECT_TRUE(raised.param.sender.IsEmpty() && raised.param.p0.IsEmpty() && raised.param.p4.IsEmpty());
        }
    }
}

TEST_F(PlayerSecretTest, AddUserVersionKeepsTheFirstVariantUnlessForced) {
    struct Case {
        const char* version;
        const char* variant;
        bool isForceSet;
        const char* expected;
    };
    // The steps run in order on one record. The second and third pass the same version and variant
    // and differ in the force flag alone.
    const Case steps[] = {
        {"1.2", "A", false, "A"},  // new version: stored
        {"1.2", "B", false, "A"},  // already mapped: kept
        {"1.2", "B", true, "B"},   // forced: replaced
        {"1.3", "C", false, "C"},
    };
    for (const Case& s : steps) {
        player.AddUserVersion(s.version, s.variant, s.isForceSet);
        EXPECT_EQ(player.dictUserVersion.at(s.version), s.expected) << s.version << " " << s.variant;
    }
    EXPECT_EQ(player.dictUserVersion.begin()->first, "1.2") << "a replaced version keeps its place";
}

TEST_F(PlayerSecretTest, SaveTimesMoveForwardOnlyAndLastPlayTimeIsTheSaveBefore) {
    // With no save made, lastTickPlayTime is still 0 and the call answers with the clock's time,
    // which SetUp left at T0.
    EXPECT_EQ(player.GetLastPlayDateTime(), T0) << "before any save: now";
    struct Step {
        int64_t now;
        int64_t last;
        int64_t start;
    };
    // The clock set back before the third save: `startTickPlayTime` stays, and
    // `lastTickPlayTime` still takes the latest save's time, so neither ever decreases.
    const Step steps[] = {
        {T0, 0, T0},
        {T0 + DAY, T0, T0 + DAY},
        {T0 - DAY, T0 + DAY, T0 + DAY},
        {T0 - DAY, T0 + DAY, T0 + DAY},
        {T0 + 2 * DAY, T0 + DAY, T0 + 2 * DAY},
    };
    for (const Step& s : steps) {
        clock->SetNow(s.now, 0);
        // A save moves the old startTickPlayTime into lastTickPlayTime, then raises
        // startTickPlayTime to the clock if that is later. On the second step T0 moves across and
        // T0 + DAY takes its place; on the third the clock is behind, so both end at T0 + DAY.
        player.SaveLastPlayTime();
        EXPECT_EQ(player.lastTickPlayTime, s.last) << (s.now - T0) / DAY;
        EXPECT_EQ(player.startTickPlayTime, s.start) << (s.now - T0) / DAY;
    }
    // The answer is the fifth step's lastTickPlayTime, not the T0 + 2 * DAY of the save just made.
    EXPECT_EQ(player.GetLastPlayDateTime(), T0 + DAY);
}

TEST_F(PlayerSecretTest, SessionCountersAndDailyReset) {
    player.session = 1;
    EXPECT_TRUE(player.IsFirstTime());
    player.session = 5;
    player.sessionStartLevel = 5;
    EXPECT_FALSE(player.IsFirstTime());
    EXPECT_EQ(player.LevelSessionCount(), 1) << "the session the level was first started in";
    player.session = 7;
    // Both ends count: 7 - 5 + 1 = 3.
    EXPECT_EQ(player.LevelSessionCount(), 3);

    player.AddLevel();
    EXPECT_EQ(player.level, 2);
    player.dailyGemUpFleetAdsRemain = 0;
    player.ResetDailyUpGemFleet();
    EXPECT_EQ(player.dailyGemUpFleetAdsRemain, 3);
}

/*
 * Runs guided quests, daily quests, the tutorial and the HUD in one scene and checks how raised
 * events move them. A test raises an event, the quest owners change the pooled save records, and
 * the outcome is read from those records, the HUD's fields and the events kept by the scene's
 * recorder. Start writes the saved state between loading and the first frame, because the guided
 * quest is set up from it there. Restart quits and loads again from the same folder without
 * rewriting anything, so what it shows was really saved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/Button.h"
#include "engine/ManualClock.h"
#include "engine/Node.h"
#include "engine/SqlitePrefs.h"
#include "engine/World.h"
#include "features/dailyquest/DailyQuestConfig.h"
#include "features/dailyquest/DailyQuestController.h"
#include "features/quests/MissionConfig.h"
#include "features/quests/QuestController.h"
#include "state/BattleSaveData.h"
#include "state/DateTimeController.h"
#include "state/PlayerSecret.h"
#include "support/GameScene.h"
#include "support/TempFolder.h"
#include "tools/TutorialController.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"

using namespace Drovik;
using scenetest::GameScene;

namespace {

// The reward is fixed at 10 gems, which is why the claim tests expect gems + 10.
QuestData Quest(int32_t number, MissionType type, int32_t value) {
    return {number, "quest " + std::to_string(number), "", RewardType::Gem, 10, type, value};
}

// The row takes the target before the kind, the reverse of this helper's parameters, so the two
// must not be swapped when editing.
DailyQuestData Daily(int32_t id, DailyQuestType type, int32_t value, QuestRewardType claim = QuestRewardType::Free) {
    return {id, claim, "", value, type, RewardType::Gem, 5};
}

// The battle HUD's, the summons' and the enemies' raises, as they send them.
void RaiseQuest(MissionType type) { EventController::RaiseEvent(EventName::GAMEPLAY_UPDATE_QUEST, EventParam({}, type)); }
// Unlike a guided quest's event, this one carries an amount after the kind, and the amount is
// added whole: one raise of 35 moves a summon quest by 35.
void RaiseDaily(DailyQuestType type, int32_t amount) {
    EventController::RaiseEvent(EventName::DAILY_QUEST_UPDATE, EventParam({}, type, amount));
}

/// The quest owners, the tutorial, the day clock and a HUD with its quest line and dots, saving
/// into a folder of their own so a restart reads what the last run wrote.
class QuestScene : public ::testing::Test {
protected:
    QuestScene() {
        missions->datas = {Quest(1, MissionType::DEFEAT, 3), Quest(2, MissionType::BUY, 5)};
        // Entry 3 counts completed entries and so moves through the others. Entry 4 alone is
        // claimed by SRA, which gives the second HUD dot a quest of its own.
        dailies->datas = {Daily(1, DailyQuestType::DEFEAT, 2), Daily(2, DailyQuestType::SUMMON, 30),
                          Daily(3, DailyQuestType::COMPLETEDAILYQUEST, 2),
                          Daily(4, DailyQuestType::USEHOOK, 1, QuestRewardType::SRA)};
    }
    ~QuestScene() override {
        // The pointer is empty before the first Load and after the tab-lock test resets it.
        if (world) world->Quit();
    }

    // Starts the scene with the saved quest number and, optionally, ships bought before.
    void Start(int32_t questId, int32_t questProgress = 0, int32_t shipsBought = 0) {
        Load();
        // Overwrites what Load read from the folder. It has to happen before the step below, which
        // sets the quest up from these values.
        player->questId = questId;
        player->questProgress = questProgress;
        // The counter stands one above the purchases made: five ships bought are stored as 6 and
        // measured as 5.
        Pool::Get<BattleSaveData>()->buyShipCount = 1 + shipsBought;
        world->Step(1.0 / 60);
    }
    // Quits (which saves) and starts again on what was saved.
    void Restart() {
        // Quitting comes before Load, since Load replaces the world and reads back what the quit
        // wrote.
        world->Quit();
        Load();
        world->Step(1.0 / 60);
    }
    void Load() {
        // The new world is built first, then the assignment destroys the old one. Component
        // pointers from the earlier run are stale until the callback below sets them again.
        world = std::make_unique<engine::World>(clock);
        world->logSinks().SetStderr(false);
        // Set before the scene loads, so the records are read from this folder. The folder
        // outlives each world, and that is what carries a save over a restart.
        world->SetPrefs(std::make_unique<engine::SqlitePrefs>(folder.path()));
        // Replaces the scene of the previous run, so its config and recorded events are not
        // carried into this one.
        scene = GameScene();
        auto data = std::make_shared<DataConfig>();
        // The tables are shared, not copied. A test can therefore change datas before Start and
        // compare the owner's current quest with a table row by address.
        data->missionConfig = missions;
        data->dailyQuestConfig = dailies;
        scene.config->dataConfig = data;
        scene.Load(*world, [&](engine::World&, engine::Node* root) {
            quest = root->AddChild("Quest")->AddComponent<QuestController>();
            daily = root->AddChild("DailyQuest")->AddComponent<DailyQuestController>();
            tutorial = root->AddChild("Tutorial")->AddComponent<TutorialController>();
            day = root->AddChild("DateTime")->AddComponent<DateTimeController>();
            engine::Node* uiNode = root->AddChild("UI");
            ui = uiNode->AddComponent<UIGroup>();
            ui->btnAircraft = uiNode->AddChild("Aircraft")->AddComponent<engine::Button>();
            ui->btnExpedition = uiNode->AddChild("Expedition")->AddComponent<engine::Button>();
            hud = uiNode->AddChild("Hud")->AddComponent<ScreenInGame>();
            hud->questLine = hud->node()->AddChild("QuestLine");
            hud->notiQuest = hud->node()->AddChild("NotiQuest");
            hud->notiQuestAds = hud->node()->AddChild("NotiQuestAds");
            // Registered by hand, so code that looks the HUD up in the pool finds this one.
            Pool::Set<ScreenInGame>(hud);
        });
        // Taken again on each load, so checks after a restart read the reloaded record and not the
        // old one.
        player = Pool::Get<PlayerSecret>();
    }
    int Count(std::string_view name) const { return scene.recorder->Count(name); }
    int TutorialUpdates() const { return Count(EventName::GAMEPLAY_TUTORIAL_UPDATE); }
    // Asks the pool at each call. After a Restart, call it again instead of keeping an earlier
    // result.
    std::shared_ptr<DailyQuestSaveData> Record() const { return Pool::Get<DailyQuestSaveData>(); }

    TempFolder folder;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::World> world;
    GameScene scene;
    std::shared_ptr<MissionConfig> missions = std::make_shared<MissionConfig>();
    std::shared_ptr<DailyQuestConfig> dailies = std::make_shared<DailyQuestConfig>();
    QuestController* quest = nullptr;
    DailyQuestController* daily = nullptr;
    TutorialController* tutorial = nullptr;
    DateTimeController* day = nullptr;
    UIGroup* ui = nullptr;
    ScreenInGame* hud = nullptr;
    std::shared_ptr<PlayerSecret> player;
};

}  // namespace

// ---------------------------------------------------------------- guided quests

TEST_F(QuestScene, TheSavedQuestResumesAndItsKindOfEventMovesIt) {
    Start(1, 1);
    ASSERT_EQ(quest->currentQuest, missions->GetQuestData(1)) << "the table's row, not a copy";
    EXPECT_EQ(hud->questShown, quest->currentQuest) << "handed to the quest line";
    EXPECT_EQ(Count(EventName::GAMEPLAY_TUTORIAL_START), 1);
    EXPECT_EQ(quest->progress(), 1) << "a restart keeps the saved defeats";
    // The start measures the quest once by itself, so later counts are compared with this number
    // instead of zero.
    const int atStart = TutorialUpdates();
    EXPECT_EQ(atStart, 1);

    RaiseQuest(MissionType::DEFEAT);
    RaiseQuest(MissionType::DEFEAT);
    EXPECT_EQ(player->questProgress, 3);
    EXPECT_EQ(quest->progress(), 3);
    EXPECT_EQ(hud->questProgressShown, 3);
    EXPECT_EQ(TutorialUpdates(), atStart + 2);
    const auto& raised = scene.recorder->events;
    // Searches from the back to find the latest update, the one raised by the second defeat and
    // not the one from the start.
    auto update = std::find_if(raised.rbegin(), raised.rend(),
                               [](const auto& r) { return r.name == EventName::GAMEPLAY_TUTORIAL_UPDATE; });
    ASSERT_NE(update, raised.rend());
    EXPECT_FALSE(update->param.p0.GetBool(true)) << "a measurement, not a press";
}

TEST_F(QuestScene, ADefeatCountIsKeptOverARestart) {
    Start(1);
    RaiseQuest(MissionType::DEFEAT);
    RaiseQuest(MissionType::DEFEAT);
    // Nothing is written to the record by hand here, so the 2 read afterwards comes from the save.
    Restart();
    EXPECT_EQ(player->questId, 1);
    EXPECT_EQ(quest->progress(), 2);
    RaiseQuest(MissionType::DEFEAT);
    EXPECT_EQ(quest->progress(), 3);
}

TEST_F(QuestScene, ASavedQuestNumberBelowTheFirstStartsTheChainAgain) {
    // Zero is the edge case, as quests are numbered from 1. The saved progress of 5 must be
    // dropped with the number, or it would pass quest 1's target of 3 at once.
    for (int32_t damaged : {0, -7}) {
        Start(damaged, 5);
        EXPECT_EQ(player->questId, 1) << damaged;
        EXPECT_EQ(quest->currentQuest, missions->GetQuestData(1)) << damaged;
        EXPECT_EQ(player->questProgress, 0) << damaged;
        // Quest 1 is far below the aircraft tab's gate, which opens at quest 36, so a damaged
        // number must not unlock the tab.
        ui->UpdateLockMenu();
        EXPECT_FALSE(ui->btnAircraft->interactable) << "the gated tabs stay shut";
        world->Quit();
    }
}

TEST_F(QuestScene, AnEventOfAnotherKindOrWithoutAQuestChangesNothing) {
    Start(1);
    const int before = TutorialUpdates();
    // The quest in hand counts defeats, so a merge is neither counted nor measured.
    RaiseQuest(MissionType::MERGE);
    // The listener has to treat an absent kind as no match; reading it as some default kind could
    // count a defeat.
    EventController::RaiseEvent(EventName::GAMEPLAY_UPDATE_QUEST);  // no kind at all
    EXPECT_EQ(player->questProgress, 0);
    EXPECT_EQ(TutorialUpdates(), before);
}

TEST_F(QuestScene, ALifetimeCounterCompletesAQuestAtStartAndTheTutorialHearsItAfterTheFrame) {
    // Quest 2 asks for five purchases and five are already made. Its progress comes from the
    // battle record's counter, which is why the saved questProgress can stay 0.
    Start(2, 0, 5);
    EXPECT_EQ(quest->progress(), 5);
    EXPECT_TRUE(tutorial->isComplete) << "handed over by the start's measurement";
    EXPECT_EQ(Count(EventName::QUEST_COMPLETE), 1) << "raised at the end of the first frame";

    // Every measurement at or above the target hands it over again, each after its frame.
    Pool::Get<BattleSaveData>()->buyShipCount = 7;
    // The event carries no amount. It makes the owner read the counter again, and 7 - 1 gives 6.
    RaiseQuest(MissionType::BUY);
    EXPECT_EQ(quest->progress(), 6);
    EXPECT_EQ(Count(EventName::QUEST_COMPLETE), 1) << "not before the frame's end";
    world->Step(1.0 / 60);
    EXPECT_EQ(Count(EventName::QUEST_COMPLETE), 2);
    // A frame without a new measurement raises nothing, although the quest is still complete.
    world->Step(1.0 / 60);
    EXPECT_EQ(Count(EventName::QUEST_COMPLETE), 2) << "once per measurement";
}

TEST_F(QuestScene, AnUnfinishedQuestHandsNothingToTheTutorial) {
    // Two of three defeats, one below the target.
    Start(1, 2);
    world->Step(1.0 / 60);
    EXPECT_FALSE(tutorial->isComplete);
    EXPECT_EQ(Count(EventName::QUEST_COMPLETE), 0);
}

TEST_F(QuestScene, AClaimPaysACompleteQuestOnceAndADefeatQuestStartsAtZero) {
    // Quest 1 is complete after one purchase, so it can be claimed straight after the start. A
    // defeat quest follows it because that kind keeps its count in questProgress.
    missions->datas = {Quest(1, MissionType::BUY, 1), Quest(2, MissionType::DEFEAT, 3), Quest(3, MissionType::BUY, 9)};
    Start(1, 0, 1);
    // 4 is above quest 2's target of 3, so a count carried over would complete the new quest at
    // once.
    player->questProgress = 4;  // a stale count from before
    const BigInteger gems = player->gem;
    // Drops the start's events, so the order checked below holds the claim's own events alone.
    scene.recorder->events.clear();

    ASSERT_TRUE(quest->ClaimQuest({}));
    EXPECT_EQ(player->gem, gems + 10);
    EXPECT_EQ(player->questId, 2);
    ASSERT_EQ(quest->currentQuest, missions->GetQuestData(2));
    EXPECT_EQ(player->questProgress, 0);
    EXPECT_EQ(quest->progress(), 0) << "no defeat is counted that did not happen";
    EXPECT_EQ(hud->questShown, quest->currentQuest);
    // The claim measures the new quest without raising the quest event, which listeners would take
    // for another count.
    EXPECT_EQ(Count(EventName::GAMEPLAY_UPDATE_QUEST), 0);

    // The claim's steps in their order: the tutorial start and a measurement from the setup,
    // the sound, then the new quest measured once more.
    std::vector<std::string> order;
    // Other events are filtered out, so the check fixes the order of these steps without depending
    // on unrelated raises between them.
    for (const std::string& name : scene.recorder->Names())
        if (name == EventName::CLAIM_QUEST || name == EventName::CUSTOM_REWARD_COLLECT ||
            name == EventName::GAMEPLAY_TUTORIAL_START || name == EventName::GAMEPLAY_TUTORIAL_UPDATE ||
            name == EventName::SOUND_GEM)
            order.push_back(name);
    // Names are compared by their exact text, so the small l in the first entry has to stay.
    EXPECT_EQ(order, (std::vector<std::string>{"ClAIM_QUEST", "CUSTOM_REWARD_COLLECT", "GamePlay.TUTORIAL_START",
                                               "GamePlay.TUTORIAL_UPDATE", "SOUND_GEM", "GamePlay.TUTORIAL_UPDATE"}));
    // The tutorial start carries the number of the new quest, so the number must have advanced
    // before the event is raised.
    EXPECT_EQ(scene.recorder->Last(EventName::GAMEPLAY_TUTORIAL_START)->param.p0.GetInt(), 2);

    EXPECT_FALSE(quest->ClaimQuest({})) << "the new quest is not complete";
    EXPECT_EQ(player->gem, gems + 10);
    EXPECT_EQ(player->questId, 2);
}

TEST_F(QuestScene, ClaimingTheLastQuestEndsTheChainForGood) {
    Start(2, 0, 5);
    const BigInteger gems = player->gem;
    ASSERT_TRUE(quest->ClaimQuest({}));
    // One past the last row. The number is kept and saved like this, and a restart reads it as a
    // finished chain, unlike a number below 1, which begins again.
    EXPECT_EQ(player->questId, 3);
    EXPECT_EQ(quest->currentQuest, nullptr);
    EXPECT_EQ(player->questProgress, 0);
    EXPECT_EQ(hud->questShown, nullptr);
    EXPECT_FALSE(hud->questLine->activeSelf()) << "the quest line is hidden";
    // The saved number 3 would fail a gate such as quest 36, so a finished chain reports the
    // largest int32 value instead.
    EXPECT_EQ(quest->CurrentQuestNumber(), std::numeric_limits<int32_t>::max()) << "every gate is passed";

    scene.recorder->events.clear();
    // Both kinds from the table are raised; with no quest in hand neither may be counted or
    // measured.
    RaiseQuest(MissionType::DEFEAT);
    RaiseQuest(MissionType::BUY);
    EXPECT_FALSE(quest->ClaimQuest({}));
    EXPECT_EQ(player->questProgress, 0);
    EXPECT_EQ(player->gem, gems + 10);
    EXPECT_EQ(TutorialUpdates(), 0);

    Restart();
    EXPECT_EQ(player->questId, 3);
    EXPECT_EQ(quest->currentQuest, nullptr);
    EXPECT_FALSE(hud->questLine->activeSelf());
    EXPECT_EQ(Count(EventName::GAMEPLAY_TUTORIAL_START), 0);
    EXPECT_EQ(TutorialUpdates(), 0);
}

TEST_F(QuestScene, TheTabLocksFollowTheQuestInHandAndAFinishedChainOpensThem) {
    // The rows sit at the gates: 35 is just below the aircraft tab's, 36 opens it, and 43 opens
    // the expedition tab. 44 has no row and lies past the last one, so it stands for a finished
    // chain.
    missions->datas = {Quest(35, MissionType::DEFEAT, 9), Quest(36, MissionType::DEFEAT, 9),
                       Quest(43, MissionType::DEFEAT, 9)};
    struct Case {
        int32_t questId;
        bool aircraft, expedition;
    };
    for (const Case c : {Case{35, false, false}, Case{36, true, false}, Case{43, true, true}, Case{44, true, true}}) {
        SCOPED_TRACE(c.questId);
        Start(c.questId);
        // Both buttons start at the opposite of the aircraft result, so an update that wrote
        // nothing would fail.
        ui->btnAircraft->interactable = ui->btnExpedition->interactable = !c.aircraft;
        ui->UpdateLockMenu();
        EXPECT_EQ(ui->btnAircraft->interactable, c.aircraft);
        EXPECT_EQ(ui->btnExpedition->interactable, c.expedition);
        world->Quit();
        // Leaves no world behind, so the fixture's destructor does not quit this one a second
        // time.
        world.reset();
    }
}

// ---------------------------------------------------------------- daily quests

TEST_F(QuestScene, DailyQuestEventsAddTheirAmountAndRecountCompletedQuests) {
    Start(1);
    auto record = Record();
    ASSERT_EQ(record, daily->dailyQuestData);
    ASSERT_EQ(record->listQuestComplete.size(), 4u) << "built from the table on a fresh install";

    // 35 passes the target of 30 and is stored uncapped. The completed entry then raises entry 3's
    // count to 1.
    RaiseDaily(DailyQuestType::SUMMON, 35);
    EXPECT_EQ(record->GetDailyQuestCompleteData(2)->progress, 35) << "one event carries the whole summon";
    EXPECT_EQ(record->GetDailyQuestCompleteData(3)->progress, 1);
    RaiseDaily(DailyQuestType::DEFEAT, 1);
    RaiseDaily(DailyQuestType::ADS, 1);  // a kind no quest counts
    EXPECT_EQ(record->GetDailyQuestCompleteData(1)->progress, 1);
    // The second defeat completes entry 1, the second finished entry after the summons. Entry 3
    // reaches 2 and is complete, but does not add itself to its own count.
    RaiseDaily(DailyQuestType::DEFEAT, 1);
    EXPECT_EQ(record->GetDailyQuestCompleteData(3)->progress, 2);
    EXPECT_TRUE(record->GetDailyQuestCompleteData(3)->isCompleted());
    EXPECT_EQ(player->questProgress, 0) << "daily defeats are not guided-quest defeats";
}

TEST_F(QuestScene, TheDotsFollowClaimableQuestsByTheirClaimKindAfterAnyEvent) {
    Start(1);
    auto record = Record();
    // Written straight into the record, so the dots do not know of it until the next event.
    record->GetDailyQuestCompleteData(4)->progress = 1;  // the advertisement-claimed one
    RaiseDaily(DailyQuestType::ADS, 1);                  // counted by no entry
    EXPECT_FALSE(hud->notiQuest->activeSelf());
    EXPECT_TRUE(hud->notiQuestAds->activeSelf()) << "a kind with no entry still refreshes the dots";

    RaiseDaily(DailyQuestType::SUMMON, 30);
    EXPECT_TRUE(hud->notiQuest->activeSelf());
    // A claimed entry is no longer claimable but still counts as completed, so entries 2 and 4
    // together bring entry 3 to its target of 2.
    ASSERT_TRUE(record->ClaimDailyQuest(2));
    ASSERT_TRUE(record->ClaimDailyQuest(4));
    RaiseDaily(DailyQuestType::SUMMON, 1);
    EXPECT_TRUE(hud->notiQuest->activeSelf()) << "the completion quest counts two and is claimable";
    ASSERT_TRUE(record->ClaimDailyQuest(3));
    // Again a kind without an entry, raised just to refresh the dots after the last claim.
    RaiseDaily(DailyQuestType::ADS, 1);
    EXPECT_FALSE(hud->notiQuest->activeSelf());
    EXPECT_FALSE(hud->notiQuestAds->activeSelf());
    EXPECT_FALSE(record->isHaveNotiComplete());
}

TEST_F(QuestScene, ARunningGameCrossingMidnightResetsTheDailyQuestsOnce) {
    constexpr int64_t SECOND = engine::TICKS_PER_SECOND;
    constexpr int64_t DAY = 86'400 * SECOND;
    const int64_t midnight = 738'001 * DAY;
    // The clock starts two seconds early. Start's frame and the one-second step reach about 1.02
    // s, still the old day; the 1.5 s step reaches about 2.52 s and crosses midnight.
    clock->SetNow(midnight - 2 * SECOND, 0);
    Start(1);  // the first frame of a new install is the day's reset
    auto record = Record();
    RaiseDaily(DailyQuestType::SUMMON, 30);
    ASSERT_TRUE(record->ClaimDailyQuest(2));
    // Completes entry 1 and leaves it unclaimed, so the dot is lit when the day changes.
    RaiseDaily(DailyQuestType::DEFEAT, 2);
    ASSERT_TRUE(hud->notiQuest->activeSelf());

    world->Step(1.0);
    EXPECT_EQ(record->GetDailyQuestCompleteData(2)->progress, 30) << "still the same day";
    world->Step(1.5);
    EXPECT_EQ(record->GetDailyQuestCompleteData(2)->progress, 0);
    EXPECT_FALSE(hud->notiQuest->activeSelf()) << "the emptied day's dot goes out without waiting for a count";
    EXPECT_FALSE(record->GetDailyQuestCompleteData(2)->isClaimed);
    // The reset empties progress and claim but keeps the target from the table.
    EXPECT_EQ(record->GetDailyQuestCompleteData(2)->maxValue, 30);

    RaiseDaily(DailyQuestType::SUMMON, 4);
    // 120 steps of 30 s make 3600 s, each a chance for the day check to fire again.
    for (int i = 0; i < 120; ++i) world->Step(30.0);  // an hour into the new day
    EXPECT_EQ(record->GetDailyQuestCompleteData(2)->progress, 4) << "no second reset that day";

    // Loading on the same day must recognise that day's reset as done, or the 4 would be lost.
    Restart();
    EXPECT_EQ(Record()->GetDailyQuestCompleteData(2)->progress, 4) << "nor on loading";
}

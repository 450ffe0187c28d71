#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/World.h"
#include "features/dailyquest/DailyQuestConfig.h"
#include "features/dailyquest/DailyQuestController.h"
#include "features/quests/MissionConfig.h"
#include "features/quests/QuestController.h"
#include "state/BattleSaveData.h"
#include "state/PlayerSecret.h"
#include "support/GameScene.h"

using namespace Drovik;
using scenetest::GameScene;

namespace {

QuestData Quest(int32_t number, MissionType type, int32_t value) {
    return {number, "quest " + std::to_string(number), "", RewardType::Gem, 10, type, value};
}

DailyQuestData Daily(int32_t id, DailyQuestType type, int32_t value) {
    return {id, QuestRewardType::Free, "", value, type, RewardType::Gem, 5};
}

// The battle HUD's, the summons' and the enemies' raises, as they send them.
void RaiseQuest(MissionType type) { EventController::RaiseEvent(EventName::GAMEPLAY_UPDATE_QUEST, EventParam({}, type)); }
void RaiseDaily(DailyQuestType type, int32_t amount) {
    EventController::RaiseEvent(EventName::DAILY_QUEST_UPDATE, EventParam({}, type, amount));
}

class QuestScene : public ::testing::Test {
protected:
    QuestScene() {
        world.logSinks().SetStderr(false);
        auto data = std::make_shared<DataConfig>();
        data->missionConfig = missions;
        data->dailyQuestConfig = dailies;
        scene.config->dataConfig = data;
        missions->datas = {Quest(1, MissionType::DEFEAT, 3), Quest(2, MissionType::BUY, 5)};
        dailies->datas = {Daily(1, DailyQuestType::DEFEAT, 2), Daily(2, DailyQuestType::SUMMON, 30),
                          Daily(3, DailyQuestType::COMPLETEDAILYQUEST, 2)};
    }

    // Starts the scene with the saved quest number.
    void Start(int32_t questId, int32_t questProgress = 0) {
        scene.Load(world, [&](engine::World&, engine::Node* root) {
            quest = root->AddChild("Quest")->AddComponent<QuestController>();
            daily = root->AddChild("DailyQuest")->AddComponent<DailyQuestController>();
        });
        player = Pool::Get<PlayerSecret>();
        player->questId = questId;
        player->questProgress = questProgress;
        world.Step(1.0 / 60);
    }
    int TutorialUpdates() const { return scene.recorder->Count(EventName::GAMEPLAY_TUTORIAL_UPDATE); }

    engine::World world;
    GameScene scene;
    std::shared_ptr<MissionConfig> missions = std::make_shared<MissionConfig>();
    std::shared_ptr<DailyQuestConfig> dailies = std::make_shared<DailyQuestConfig>();
    QuestController* quest = nullptr;
    DailyQuestController* daily = nullptr;
    std::shared_ptr<PlayerSecret> player;
};

}  // namespace

TEST_F(QuestScene, TheSavedQuestResumesAndItsKindOfEventMovesIt) {
    Start(1, 1);
    ASSERT_EQ(quest->currentQuest, missions->GetQuestData(1)) << "the table's row, not a copy";
    EXPECT_EQ(scene.recorder->Count(EventName::GAMEPLAY_TUTORIAL_START), 1);
    EXPECT_EQ(quest->progress(), 1) << "a restart keeps the saved defeats";
    const int atStart = TutorialUpdates();
    EXPECT_EQ(atStart, 1);

    RaiseQuest(MissionType::DEFEAT);
    RaiseQuest(MissionType::DEFEAT);
    EXPECT_EQ(player->questProgress, 3);
    EXPECT_EQ(quest->progress(), 3);
    EXPECT_EQ(TutorialUpdates(), atStart + 2);
    const auto& raised = scene.recorder->events;
    auto update = std::find_if(raised.rbegin(), raised.rend(),
                               [](const auto& r) { return r.name == EventName::GAMEPLAY_TUTORIAL_UPDATE; });
    ASSERT_NE(update, raised.rend());
    EXPECT_FALSE(update->param.p0.GetBool(true)) << "a measurement, not a press";
}

TEST_F(QuestScene, AnEventOfAnotherKindOrWithoutAQuestChangesNothing) {
    Start(1);
    const int before = TutorialUpdates();
    RaiseQuest(MissionType::MERGE);
    EventController::RaiseEvent(EventName::GAMEPLAY_UPDATE_QUEST);  // no kind at all
    EXPECT_EQ(player->questProgress, 0);
    EXPECT_EQ(TutorialUpdates(), before);
}

TEST_F(QuestScene, ALifetimeCounterCompletesAQuestAtOnce) {
    Pool::Get<BattleSaveData>()->buyShipCount = 6;  // five ships bought before the quest
    Start(2);
    EXPECT_EQ(quest->progress(), 5);
    Pool::Get<BattleSaveData>()->buyShipCount = 7;
    RaiseQuest(MissionType::BUY);
    EXPECT_EQ(quest->progress(), 6);
}

TEST_F(QuestScene, PastTheLastQuestTheChainIsOverAndQuestEventsAreIgnored) {
    Start(3);
    EXPECT_EQ(quest->currentQuest, nullptr);
    EXPECT_EQ(scene.recorder->Count(EventName::GAMEPLAY_TUTORIAL_START), 0);
    RaiseQuest(MissionType::DEFEAT);
    EXPECT_EQ(player->questProgress, 0);
    EXPECT_EQ(TutorialUpdates(), 0);
}

TEST_F(QuestScene, DailyQuestEventsAddTheirAmountAndRecountCompletedQuests) {
    Start(1);
    auto record = Pool::Get<DailyQuestSaveData>();
    ASSERT_EQ(record, daily->dailyQuestData);
    ASSERT_EQ(record->listQuestComplete.size(), 3u) << "built from the table on a fresh install";

    RaiseDaily(DailyQuestType::SUMMON, 35);
    EXPECT_EQ(record->GetDailyQuestCompleteData(2)->progress, 35) << "one event carries the whole summon";
    EXPECT_EQ(record->GetDailyQuestCompleteData(3)->progress, 1);
    RaiseDaily(DailyQuestType::DEFEAT, 1);
    RaiseDaily(DailyQuestType::ADS, 1);  // a kind no quest counts
    EXPECT_EQ(record->GetDailyQuestCompleteData(1)->progress, 1);
    RaiseDaily(DailyQuestType::DEFEAT, 1);
    EXPECT_EQ(record->GetDailyQuestCompleteData(3)->progress, 2);
    EXPECT_TRUE(record->GetDailyQuestCompleteData(3)->isCompleted());
    EXPECT_EQ(player->questProgress, 0) << "daily defeats are not guided-quest defeats";
}

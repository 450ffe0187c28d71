/*
 * Loads the progression controllers into a small game scene and checks how they take in, publish,
 * use and save their records. Tests fill the shared tables, let the scene load, then change a
 * record directly and ask its controller for the result. Controllers and tests share each record
 * through Pool, so a change made on one side is seen on the other. Tables and records meant for
 * start-up have to be in place before Load, while the recharge and the first market roll also need
 * world steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Pool.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "features/dailyquest/DailyQuestConfig.h"
#include "features/dailyquest/DailyQuestController.h"
#include "features/dailyspin/DailySpinController.h"
#include "features/mastery/MasteryController.h"
#include "features/provision/ProvisionController.h"
#include "features/research/ResearchConfig.h"
#include "features/research/ResearchController.h"
#include "features/traits/TraitController.h"
#include "support/GameScene.h"
#include "support/LogCapture.h"
#include "support/ResearchRecord.h"

using namespace Drovik;
using engine::LogKind;
using scenetest::GameScene;

namespace {

// Levels are numbered from 1 in the order of the bonuses, so {10, 25, 40} gives level 2 a bonus of
// 25. The two text fields are the same for each level, as these tests look only at bonuses.
ResearchNodeData Node(int32_t id, ResearchType type, std::vector<int32_t> bonuses) {
    ResearchNodeData node;
    node.id = id;
    node.type = type;
    for (size_t i = 0; i < bonuses.size(); ++i)
        node.researchDatas.push_back({static_cast<int32_t>(i) + 1, "100", "0:1:0", bonuses[i]});
    return node;
}

// A record as the next run would read it from the store; nullptr when none was written.
template <class T>
std::shared_ptr<T> Stored(ServicesController& services, const std::string& key) {
    // Reads the saved text back instead of looking at the live object, so a check through it
    // proves that the value reached the store. T has to be the record type that was saved under
    // the key.
    return services.Json()->FromJson<T>(services.DataSecure()->GetString(key, ""));
}

// The constructor body runs after the members are built, so the research table declared last can
// already be handed to the config. Because the pointer is shared, a test can fill research->datas
// later and the controller sees the same table.
class FeatureScene : public ::testing::Test {
protected:
    FeatureScene() {
        // Several tests provoke warnings or errors on purpose. They are kept off stderr, while
        // LogCapture still counts them.
        world.logSinks().SetStderr(false);
        scene.config->dataConfig = std::make_shared<DataConfig>();
        scene.config->dataConfig->researchConfig = research;
    }
    engine::World world;
    LogCapture log{world};
    GameScene scene;
    std::shared_ptr<ResearchConfig> research = std::make_shared<ResearchConfig>();
};

}  // namespace

// ---------------------------------------------------------------- record owners

TEST_F(FeatureScene, EveryOwnerPublishesItsRecordAndSavesItUnderItsKey) {
    ResearchController* researchOwner = nullptr;
    MasteryController* masteryOwner = nullptr;
    TraitController* traitOwner = nullptr;
    ProvisionController* provisionOwner = nullptr;
    DailyQuestController* dailyOwner = nullptr;
    DailySpinController* spinOwner = nullptr;
    // The mastery and provision tables go to their controllers as constructor arguments, while the
    // daily quest table is found through the data config.
    auto mastery = std::make_shared<MasteryConfig>();
    auto provision = std::make_shared<ProvisionConfig>();
    scene.config->dataConfig->dailyQuestConfig = std::make_shared<DailyQuestConfig>();
    scene.Load(world, [&](engine::World&, engine::Node* root) {
        researchOwner = root->AddChild("Research")->AddComponent<ResearchController>();
        masteryOwner = root->AddChild("Mastery")->AddComponent<MasteryController>(mastery);
        traitOwner = root->AddChild("Trait")->AddComponent<TraitController>();
        provisionOwner = root->AddChild("Provision")->AddComponent<ProvisionController>(provision);
        dailyOwner = root->AddChild("DailyQuest")->AddComponent<DailyQuestController>();
        spinOwner = root->AddChild("DailySpin")->AddComponent<DailySpinController>();
    });
    // These comparisons are on pointers: the pool has to hold the owner's own record, since a copy
    // would miss later changes.
    EXPECT_EQ(Pool::Get<ResearchSaveData>(), researchOwner->researchSaveData);
    EXPECT_EQ(Pool::Get<MasterySaveData>(), masteryOwner->masterySaveData);
    EXPECT_EQ(Pool::Get<TraitSaveData>(), traitOwner->traitSaveData);
    EXPECT_EQ(Pool::Get<ProvisionSaveData>(), provisionOwner->provisionSaveData);
    EXPECT_EQ(Pool::Get<DailyQuestSaveData>(), dailyOwner->dailyQuestData);
    EXPECT_EQ(Pool::Get<DailySpinSaveData>(), spinOwner->DailySpinSaveData);
    EXPECT_EQ(Pool::Get<MasteryConfig>(), mastery) << "the tables not held by the registry are published too";
    EXPECT_EQ(Pool::Get<ProvisionConfig>(), provision);
    EXPECT_EQ(researchOwner->researchSaveData->listSalvageTool.size(), 3u) << "a new record gets its tool stock";
    // The accessors named like their classes reach the same objects.
    EXPECT_EQ(_BaseBehaviour::MasteryData(), masteryOwner->masterySaveData) << "the record, not a table row";
    EXPECT_EQ(_BaseBehaviour::MasteryConfig(), mastery);
    EXPECT_EQ(_BaseBehaviour::DailySpinSaveData(), spinOwner->DailySpinSaveData);
    EXPECT_EQ(_BaseBehaviour::TraitController(), traitOwner);
    EXPECT_EQ(_BaseBehaviour::DailySpinController(), spinOwner);

    // The records are changed after loading, so the save must write their current contents and not
    // what was read at start-up. A free spin count of 0 differs from its default of 1, which makes
    // it a real change.
    researchOwner->researchSaveData->salvageLevel = 7;
    masteryOwner->masterySaveData->point = 3;
    traitOwner->traitSaveData->point = 25;
    provisionOwner->provisionSaveData->money = 590;
    spinOwner->DailySpinSaveData->spinTimeFree = 0;
    scene.data->SaveData();
    ServicesController& services = *scene.services;
    EXPECT_EQ(Stored<ResearchSaveData>(services, ResearchController::RESEARCH_DATA_SECRET)->salvageLevel, 7);
    EXPECT_EQ(Stored<MasterySaveData>(services, MasteryController::MASTERY_DATA_SECRET)->point, 3);
    EXPECT_EQ(Stored<TraitSaveData>(services, TraitController::TRAIT_SAVE_DATA)->point, 25);
    EXPECT_EQ(Stored<ProvisionSaveData>(services, ProvisionController::PROVISION_DATA_SECRET)->money, 590);
    // This record was left unchanged, so its presence in the store is all that is checked.
    EXPECT_NE(Stored<DailyQuestSaveData>(services, DailyQuestController::DAILY_QUEST_SAVE_DATA), nullptr);
    EXPECT_EQ(Stored<DailySpinSaveData>(services, DailySpinController::DAILY_SPIN_SECRET)->spinTimeFree, 0);
}

// The scene is put together by hand with an EventController but no data controller. The owner must
// still create and publish a usable record, and must report once that it will not be saved.
TEST_F(FeatureScene, WithoutADataControllerAnOwnerStillPublishesItsDefaults) {
    TraitController* owner = nullptr;
    world.LoadScene([&](engine::World& w) {
        engine::Node* root = w.CreateNode("EventController");
        root->AddComponent<EventController>();
        owner = root->AddChild("Trait")->AddComponent<TraitController>();
    });
    ASSERT_NE(owner->traitSaveData, nullptr);
    EXPECT_EQ(Pool::Get<TraitSaveData>(), owner->traitSaveData);
    EXPECT_EQ(log.Count(LogKind::Error, "\"TRAIT_SAVE_DATA\" starts from its defaults and is not saved"), 1);
}

// ---------------------------------------------------------------- research bonuses and hooks

TEST_F(FeatureScene, ResearchBonusesCountFinishedLevelsOnly) {
    // Gold and HookCharge each have two nodes, so the checks below show bonuses of one type being
    // added across nodes.
    research->datas = {Node(0, ResearchType::Gold, {10, 25, 40}), Node(1, ResearchType::Gold, {5, 15}),
                       Node(2, ResearchType::HookCharge, {50}), Node(3, ResearchType::HookLimit, {5, 10}),
                       Node(4, ResearchType::HookCharge, {25, 60})};
    ResearchController* owner = nullptr;
    scene.Load(world, [&](engine::World&, engine::Node* root) {
        owner = root->AddChild("Research")->AddComponent<ResearchController>();
    });
    // These are the base values: 100 percent gold, 60 hooks and 900 seconds for a recharge.
    EXPECT_FLOAT_EQ(owner->GetGoldResearchBonus(), 100) << "nothing researched";
    EXPECT_EQ(owner->GetHookLimit(), 60);
    EXPECT_DOUBLE_EQ(owner->GetTimeHookCharge(), 900);

    ResearchSaveData& record = *owner->researchSaveData;
    SaveResearchNode(record, 0, 2, true);   // gold at level 2
    SaveResearchNode(record, 1, 2, false);  // gold running level 2: its level 1 counts
    SaveResearchNode(record, 2, 1, true);
    SaveResearchNode(record, 3, 1, false);  // its first level still running
    // Node 0 adds the row of level 2, which is 25. Node 1 is still working on level 2 and adds the
    // row of level 1, which is 5.
    EXPECT_FLOAT_EQ(owner->GetGoldResearchBonus(), 100 + 25 + 5);
    EXPECT_EQ(owner->GetHookLimit(), 60);
    EXPECT_DOUBLE_EQ(owner->GetTimeHookCharge(), 600) << "one charge node at 50: 900 / 1.5";

    // Node 2 goes back to a running first level and adds nothing, so the factor is 1 + 60 / 100
    // from node 4 alone and the time is 562.5 seconds. Node 3 raises the cap to 60 + 10 = 70.
    SaveResearchNode(record, 2, 1, false);
    SaveResearchNode(record, 4, 2, true);
    SaveResearchNode(record, 3, 2, true);
    EXPECT_DOUBLE_EQ(owner->GetTimeHookCharge(), 900 / static_cast<double>(1.6f)) << "the factor is a float";
    EXPECT_EQ(owner->GetHookLimit(), 70);

    // The table has no row for level 9, and the bonus does not fall back to the highest row. Node
    // 0 adds nothing and node 1 still gives 5, so the result is 105 both times, with a single
    // warning.
    SaveResearchNode(record, 0, 9, true);  // a level a newer table dropped
    EXPECT_FLOAT_EQ(owner->GetGoldResearchBonus(), 105);
    EXPECT_FLOAT_EQ(owner->GetGoldResearchBonus(), 105);
    EXPECT_EQ(log.Count(LogKind::Warning, "ResearchConfig"), 1) << "skipped and logged once";
}

// Covers the hook cap being worked out while the controller loads, from research that was finished
// earlier.
TEST_F(FeatureScene, TheHookCapComesFromResearchAtStartUp) {
    research->datas = {Node(0, ResearchType::HookLimit, {5, 12})};
    auto saved = std::make_shared<ResearchSaveData>();
    // This stocks the hooks with a cap of 60. The 72 expected below is 60 + 12, so the controller
    // has to raise the cap itself.
    saved->InitFirstTime();
    SaveResearchNode(*saved, 0, 2, true);
    // The record must be in the pool before Load, because the controller picks it up while
    // loading.
    Pool::Set(saved);
    ResearchController* owner = nullptr;
    scene.Load(world, [&](engine::World&, engine::Node* root) {
        owner = root->AddChild("Research")->AddComponent<ResearchController>();
    });
    // Nothing was stored: the record is the one the pool held, and its cap follows research.
    EXPECT_EQ(owner->researchSaveData, saved);
    EXPECT_EQ(saved->GetSalvageToolCountData(SalvageToolType::Hook)->limit, 72);
}

TEST_F(FeatureScene, HooksRechargeInRealTimeWhileBelowTheCap) {
    ResearchController* owner = nullptr;
    scene.Load(world, [&](engine::World&, engine::Node* root) {
        owner = root->AddChild("Research")->AddComponent<ResearchController>();
    });
    ResearchSaveData& record = *owner->researchSaveData;
    auto hook = record.GetSalvageToolCountData(SalvageToolType::Hook);
    ASSERT_EQ(hook->count, 60);
    // Thirty steps of 0.25 make 7.5 seconds, which would show clearly in the countdown if it were
    // running.
    for (int i = 0; i < 30; ++i) world.Step(0.25);
    EXPECT_FLOAT_EQ(record.timeResetHook, 900) << "a full stock does not count down";

    hook->count = 58;
    record.timeResetHook = 0.6f;
    // Game time stands still from here on, so a countdown that used scaled time would stop moving.
    engine::Time::SetTimeScale(0);
    world.Step(0.25);
    EXPECT_NEAR(record.timeResetHook, 0.35f, 1e-5) << "real time counts, whatever the game speed";
    // The countdown goes from 0.35 to 0.10 and then to -0.15. Passing zero adds one hook and sets
    // the full 900 again, not 899.85.
    world.Step(0.25);
    world.Step(0.25);
    EXPECT_EQ(hook->count, 59);
    EXPECT_FLOAT_EQ(record.timeResetHook, 900) << "the overshoot is dropped";

    record.timeResetHook = 0.1f;
    world.Step(0.25);
    EXPECT_EQ(hook->count, 60);
    // With the stock full, the countdown is neither run down nor set back, so 0.1 stays as it is.
    record.timeResetHook = 0.1f;
    world.Step(0.25);
    EXPECT_EQ(hook->count, 60) << "at the cap the countdown pauses";
    EXPECT_FLOAT_EQ(record.timeResetHook, 0.1f);
}

// ---------------------------------------------------------------- mastery availability

TEST_F(FeatureScene, AMasteryNodeOpensWhenItsPrerequisitesAreComplete) {
    // Nodes 0 and 2 need nothing, node 1 needs node 0, node 3 needs the uncapped node 2, and node
    // 4 needs both 0 and 1.
    auto table = std::make_shared<MasteryConfig>();
    auto node = [](int32_t id, int32_t maxLevel, std::vector<int32_t> links) {
        MasteryData n;
        n.id = id;
        n.maxLevel = maxLevel;
        n.linkedNode = std::move(links);
        return n;
    };
    table->datas = {node(0, 2, {}), node(1, 3, {0}), node(2, MasteryData::UNLIMITED, {}), node(3, 5, {2}),
                    node(4, 5, {0, 1})};
    MasteryController* owner = nullptr;
    scene.Load(world, [&](engine::World&, engine::Node* root) {
        owner = root->AddChild("Mastery")->AddComponent<MasteryController>(table);
    });
    MasterySaveData& record = *owner->masterySaveData;
    // Writes a level straight into the record, without points or availability checks. This allows
    // states that normal play might refuse, such as a level on node 3 while its prerequisite is
    // incomplete.
    auto level = [&](int32_t id, int32_t lvl) {
        record.dictMasteryNode.insert_or_assign(id, std::make_shared<MasteryNodeData>(MasteryNodeData{id, lvl}));
    };
    // Position i of the result answers for node i, which the expected lists below rely on.
    auto available = [&] {
        std::vector<bool> out;
        for (int32_t id = 0; id < 5; ++id) out.push_back(owner->IsAvailableToUpgrade(id));
        return out;
    };
    EXPECT_EQ(available(), (std::vector<bool>{true, false, true, false, false}));
    level(0, 1);
    EXPECT_EQ(available(), (std::vector<bool>{true, false, true, false, false})) << "a level short of the cap";
    level(0, 2);
    EXPECT_EQ(available(), (std::vector<bool>{false, true, true, false, false})) << "a complete node is closed";
    level(2, 40);
    EXPECT_EQ(available(), (std::vector<bool>{false, true, true, false, false})) << "an uncapped node never completes";
    level(3, 1);
    // Node 1 reaches its cap of 3 and closes. With node 0 at 2 of 2, both prerequisites of node 4
    // are now complete, so it opens.
    level(1, 3);
    EXPECT_EQ(available(), (std::vector<bool>{false, false, true, true, true})) << "a node with a level stays open";
    for (int32_t id : {0, 1, 2, 3}) level(id, 0);  // a reset keeps the entries at 0
    EXPECT_EQ(available(), (std::vector<bool>{true, false, true, false, false}));
    // An unknown id is refused by both calls, and the two lookups share one warning.
    EXPECT_FALSE(owner->IsAvailableToUpgrade(42));
    EXPECT_FALSE(owner->IsCompleteNode(42));
    EXPECT_EQ(log.Count(LogKind::Warning, "MasteryConfig: no node with id 42"), 1);
}

// ---------------------------------------------------------------- provision market

TEST_F(FeatureScene, TheMarketIsRolledOnceAndKeptUntilTheNextRoll) {
    // The slot ids have gaps on purpose, so an offer has to be found by its slot id and not by its
    // position. Both candidates of slot 8 have weight 0, so either may be drawn and the test does
    // not check which.
    auto table = std::make_shared<ProvisionConfig>();
    table->slotMarketDatas = {{3, {{ItemMarketType::Wood, 5, 20, 1}}},
                              {4, {}},
                              {8, {{ItemMarketType::Gem, 20, 60, 0}, {ItemMarketType::Hook, 15, 30, 0}}}};
    ProvisionController* owner = nullptr;
    scene.Load(world, [&](engine::World&, engine::Node* root) {
        owner = root->AddChild("Provision")->AddComponent<ProvisionController>(table);
    });
    world.Step(1.0 / 60);  // the start step rolls the empty market
    ProvisionSaveData& record = *owner->provisionSaveData;
    ASSERT_EQ(record.lstItems.size(), 2u) << "a slot without candidates gets no offer";
    // Offers follow the order of the table, so slot 8 moves up to index 1 once slot 4 is left out.
    EXPECT_EQ(record.lstItems[0]->slotId, 3);
    EXPECT_EQ(record.lstItems[0]->item.type, ItemMarketType::Wood);
    EXPECT_EQ(record.lstItems[0]->item.quantity, 5);
    EXPECT_EQ(record.lstItems[1]->slotId, 8);
    EXPECT_FALSE(record.lstItems[1]->isSold);
    EXPECT_EQ(log.Count(LogKind::Warning, "market slot 4 has no candidates"), 1);

    // The sold mark tells a kept list from a new one. InitMarket leaves a filled list alone, while
    // CreateMarketItems replaces it with unsold offers.
    record.GetItemMarket(3)->isSold = true;
    owner->InitMarket();
    EXPECT_TRUE(record.GetItemMarket(3)->isSold) << "saved offers stay until the daily roll";
    owner->CreateMarketItems();
    ASSERT_EQ(record.lstItems.size(), 2u);
    EXPECT_FALSE(record.GetItemMarket(3)->isSold);
    EXPECT_EQ(record.GetItemMarket(4), nullptr);
}

// Enemy and NPC behaviours over the state machine: their speeds from the enemy table, the
// approach, the fighters' targets, kill rewards, and the expedition's death trigger.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "battle/CharateterStateController.h"
#include "battle/EnemyController.h"
#include "battle/GunBarrelController.h"
#include "battle/HitFighter.h"
#include "battle/KillRewards.h"
#include "battle/MoveController.h"
#include "battle/NPCCharaterController.h"
#include "battle/NPCFightMutilTargetController.h"
#include "battle/NPCFighterController.h"
#include "battle/OneDieTrigger.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/Time.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "modes/EnemyConfig.h"
#include "modes/WaveConfig.h"
#include "modes/WaveData.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "state/PlayerSecret.h"
#include "support/BattleScene.h"

namespace {

using CS = CharacterState;

/// An attacker that records what it was asked to hit.
struct RecordingFighter : engine::Component, IFighter {
    // Returned as the attack range. Zero by default, so a mover keeps approaching a distant target
    // until a test sets a reach.
    float reach = 0;
    // One entry for each Attack call, holding that call's targets in order, so a test can tell one
    // volley at two targets from two volleys at one.
    std::vector<std::vector<engine::Transform*>> volleys;
    engine::Vector3 FighterPos() override { return transform().position(); }
    bool CheckCanAttack(EntityController*) override { return true; }
    float maxAttackRange() override { return reach; }
    // Four, so that the multi-target test can give its fighter four targets.
    int32_t numTarget() override { return 4; }
    void Attack(const std::vector<engine::Transform*>& targets) override { volleys.push_back(targets); }
};

// Notes the direction the attack is started with, then passes it on, so the attack itself runs as
// usual.
struct FacingFighter : NPCFightMutilTargetController {
    engine::Vector3 faced;
    void StartAttack(engine::Vector3 direction) override {
        faced = direction;
        NPCFightMutilTargetController::StartAttack(direction);
    }
};

class EnemyBehaviourTest : public ::testing::Test {
protected:
    // The enemy and the boss share id 1 but sit in separate lists, so the ship's type decides
    // whether 300 or 50 is used. The config must be in the pool before a test calls OnInitStat,
    // which takes the speeds from it.
    void SetUp() override {
        auto config = std::make_shared<Drovik::GameConfig>();
        config->dataConfig = std::make_shared<Drovik::DataConfig>();
        config->dataConfig->enemyConfig = std::make_shared<Drovik::EnemyConfig>();
        Drovik::EnemyShip enemy;
        enemy.id = 1;
        enemy.moveSpeed = 300;
        Drovik::EnemyShip boss;
        boss.id = 1;
        boss.moveSpeed = 50;
        config->dataConfig->enemyConfig->enemies.push_back(enemy);
        config->dataConfig->enemyConfig->bosses.push_back(boss);
        Drovik::Pool::Set(config);
        auto row = std::make_shared<Drovik::WaveData>();
        row->enemyGold = "150";
        scene.waves->waveData = row;
    }

    /// A ship with a character child carrying the machine and the given components.
    template <class Mover, class... More>
    Mover* AddCharacter(TypeShip type, engine::Vector3 position = {}) {
        EntityController* ship = scene.AddEntity("Ship", type, "Enemy", position);
        ship->id = 1;
        engine::Node* character = ship->node()->AddChild("Character");
        // The character sleeps while its parts are added, so when it wakes the machine, the
        // fighter and the mover are all there to find each other, whatever order they were added
        // in.
        character->SetActive(false);
        character->AddComponent<CharateterStateController>();
        // Points at the fighter of the character added last; a test that adds several can reach
        // only that one through it.
        fighter = character->AddComponent<RecordingFighter>();
        (character->AddComponent<More>(), ...);
        auto* mover = character->AddComponent<Mover>();
        character->SetActive(true);
        return mover;
    }
    CharateterStateController* Machine(engine::Component* c) { return c->node()->GetComponent<CharateterStateController>(); }
    void Physics(int steps) {
        for (int i = 0; i < steps; ++i) scene.world.Step(engine::Time::FIXED_DELTA_TIME);
    }

    BattleScene scene;
    RecordingFighter* fighter = nullptr;
};

TEST_F(EnemyBehaviourTest, MoversTakeTheirSpeedFromTheEnemyTable) {
    // At x = 100 the target is out of reach for the whole second, so each distance below measures
    // pure speed.
    EntityController* target = scene.AddEntity("Player", TypeShip::MainShip, "Player", {100, 0, 0});

    auto* enemy = AddCharacter<Drovik::EnemyController>(TypeShip::Enemy);
    enemy->OnInitStat();
    enemy->GetTarget({target});
    auto* npc = AddCharacter<NPCCharaterController, NPCFighterController>(TypeShip::Enemy);
    npc->OnInitStat();
    npc->GetTarget(target);
    auto* hunter = AddCharacter<NPCCharaterController, NPCFighterController>(TypeShip::ExpeditionCrystalBoss);
    hunter->OnInitStat();
    hunter->GetTarget(target);
    EXPECT_EQ(npc->npcCharaterInfo, (NPCCharaterInfo{100, 1}));

    Physics(50);  // one second
    // The enemy covers 300 / 200 = 1.5 units. The NPC movers cover twice the speed in their
    // record: 300 / 300 = 1 gives 2.0, and the crystal boss's 50 / 100 = 0.5 gives 1.0.
    EXPECT_NEAR(enemy->node()->parent()->transform().position().x, 1.5f, 1e-3f);
    EXPECT_NEAR(npc->node()->parent()->transform().position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(hunter->node()->parent()->transform().position().x, 1.0f, 1e-3f);
    EXPECT_EQ(Machine(enemy)->CurrentState(), CS::Move);

    enemy->GetTarget(std::vector<EntityController*>{});
    EXPECT_EQ(Machine(enemy)->CurrentState(), CS::Idle) << "nothing to approach";
}

TEST_F(EnemyBehaviourTest, MovementRecordsByShipKind) {
    struct Case {
        TypeShip type;
        NPCCharaterInfo enemy, npc;
    };
    const KillRewards::Divisors enemyDivisors{200, 200, 0, 0, 1, 1, false};
    const KillRewards::Divisors npcDivisors{300, 300, 100, 100, 0, 0, true};
    // The boss row's speed of 50 is divided differently by the two sets: 50 / 200 = 0.25 for
    // enemies and 50 / 300 for NPCs, written as a division to keep full float precision. An empty
    // record means the set gives that kind no movement at all, which differs from {100, 0}, a
    // record with speed 0.
    for (const Case& c : {Case{TypeShip::Boss, {100, 0.25f}, {100, 50.0f / 300}},
                          Case{TypeShip::ExpeditionGemBoss, {}, {100, 0.5f}},
                          Case{TypeShip::ExpeditionCrystalBoss, {100, 1}, {100, 0.5f}},
                          Case{TypeShip::ExpeditionBaseSiege, {100, 1}, {100, 0}},
                          Case{TypeShip::ExpeditionHydra, {}, {100, 0}},
                          Case{TypeShip::MergeShip, {}, {}}}) {
        EntityController* ship = scene.AddEntity("Ship", c.type, "Enemy", {});
        ship->id = 1;
        EXPECT_EQ(KillRewards::MoveInfo(ship, enemyDivisors), c.enemy) << static_cast<int>(c.type);
        EXPECT_EQ(KillRewards::MoveInfo(ship, npcDivisors), c.npc) << static_cast<int>(c.type);
    }
}

TEST_F(EnemyBehaviourTest, NpcMoverYieldsToItsFighterAndTheFighterHitsEveryTarget) {
    EntityController* a = scene.AddEntity("A", TypeShip::MainShip, "Player", {10, 0, 0});
    EntityController* b = scene.AddEntity("B", TypeShip::MergeShip, "Player", {12, 0, 0});
    auto* npc = AddCharacter<NPCCharaterController, NPCFighterController>(TypeShip::Enemy);
    npc->OnInitStat();
    // The reach is set before the target is given. From the origin the target at x = 10 lies
    // outside 5, so the NPC starts to move.
    fighter->reach = 5;
    npc->GetTarget(a);
    ASSERT_EQ(Machine(npc)->CurrentState(), CS::Move);
    const engine::Vector3 heading = npc->Direction();

    // Within reach the heading is kept.
    npc->node()->parent()->transform().SetPosition({6, 0, 0});
    npc->GetTarget(a);
    EXPECT_EQ(npc->Direction(), heading);

    // With targets held by the fighter the mover lets go, and Move ends on the next step.
    NPCFighterController* fights = npc->Npc();
    // Filled directly instead of through GetTarget, which would attack at once and leave the list
    // empty again.
    fights->targets.emplace_back(a->node());
    npc->GetTarget(a);
    EXPECT_EQ(npc->Target(), nullptr);
    // Dropping the target does not change the state by itself; the Move state notices it in its
    // next step, so this step is needed before Idle can be checked.
    Physics(1);
    EXPECT_EQ(Machine(npc)->CurrentState(), CS::Idle);

    // Without an animation player the attack hits at once and returns to Idle.
    fights->GetTarget({a, b});
    ASSERT_EQ(fighter->volleys.size(), 1u);
    // One volley carries both targets, in the order they were given.
    EXPECT_EQ(fighter->volleys[0], (std::vector<engine::Transform*>{&a->transform(), &b->transform()}));
    EXPECT_TRUE(fights->targets.empty());
    EXPECT_EQ(Machine(npc)->CurrentState(), CS::Idle);

    // A destroyed first target is dropped when the list is read.
    fights->targets = {engine::Ref<engine::Node>(a->node()), engine::Ref<engine::Node>(b->node())};
    scene.world.Destroy(a->node());
    // Read straight after the destruction, with no step between: the reference to the destroyed
    // node already counts as gone, and only the second target is left.
    EXPECT_EQ(fights->Targets().size(), 1u);
}

TEST_F(EnemyBehaviourTest, MultiTargetFighterFacesTheMiddleTarget) {
    std::vector<EntityController*> four;
    for (int i = 0; i < 4; ++i)
        four.push_back(scene.AddEntity("T", TypeShip::MergeShip, "Player", {static_cast<float>(i + 1), 0, 0}));
    auto* multi = AddCharacter<FacingFighter, Drovik::Base::Character::CharacterIdleController>(TypeShip::Enemy);
    multi->GetTarget(four);
    // The targets stand at x = 1 to 4, and the middle index is 4 / 2 = 2, the one at x = 3. The
    // ship is at the origin, so the direction is the plain offset (3, 0, 0), not shortened to
    // length 1.
    EXPECT_EQ(multi->faced, engine::Vector3(3, 0, 0));
    // The NPC fighter in the test above empties its list after an attack; this one does not, so
    // code that reads targets cannot treat the two alike.
    EXPECT_EQ(multi->targets.size(), 4u) << "the list is kept after the attack";
}

TEST_F(EnemyBehaviourTest, KillRewardsUseTheIncomeBonusForNpcMovers) {
    // The fraction of the bonus is dropped: 20.9 counts as 20 percent, so 150 gold becomes 180.
    // The full 20.9 percent would come to 181.35.
    scene.player->playerInfo->entityInfo->incomeBonus = 20.9f;
    auto player = Drovik::Pool::Get<Drovik::PlayerSecret>();

    auto* npc = AddCharacter<NPCCharaterController, NPCFighterController>(TypeShip::Enemy);
    npc->OnInitStat();
    player->gold = 0;
    npc->AddGold();
    EXPECT_EQ(player->gold, Drovik::BigInteger(180));

    auto* enemy = AddCharacter<Drovik::EnemyController>(TypeShip::Enemy);
    enemy->OnInitStat();
    // The gold is set back to zero so that the second reward is measured alone. An enemy mover
    // pays the row's plain 150, although the same bonus is still set.
    player->gold = 0;
    enemy->AddGold();
    EXPECT_EQ(player->gold, Drovik::BigInteger(150));
    const auto* drop = scene.events->Last(Drovik::EventName::GOLD_DROP);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->param.p0.GetVector3(), enemy->transform().position());

    npc->QuestUpdate();
    // One kill sends one gameplay quest update, and the daily quest event carries a count of 1.
    EXPECT_EQ(scene.events->Count(Drovik::EventName::GAMEPLAY_UPDATE_QUEST), 1);
    EXPECT_EQ(scene.events->Last(Drovik::EventName::DAILY_QUEST_UPDATE)->param.p1.GetInt(), 1);
}

TEST_F(EnemyBehaviourTest, DeathTriggerStartsTheWaveAfterAFifthOfASecondOfGameTime) {
    engine::Node* node = scene.world.CreateNode("Trigger");
    auto* trigger = node->AddComponent<OneDieTrigger>();
    trigger->id = 3;
    engine::Time::SetTimeScale(0);
    // The step gives the trigger a chance to start before it dies, even though game time stands
    // still.
    scene.Step(1);
    trigger->OnDie();
    // Four times as many steps as are enough once time runs again, so a wait in real time would
    // have ended here.
    scene.Step(60);
    EXPECT_EQ(scene.events->Count(Drovik::EventName::WAVE_START), 0) << "paused";
    engine::Time::SetTimeScale(1);
    scene.Step(15);
    ASSERT_EQ(scene.events->Count(Drovik::EventName::WAVE_START), 1);
    // The trigger's own id travels with the event and names the wave to start.
    EXPECT_EQ(scene.events->Last(Drovik::EventName::WAVE_START)->param.p0.GetInt(), 3);
}

TEST_F(EnemyBehaviourTest, RammerDamageNeverDropsBelowOne) {
    auto waves = std::make_shared<Drovik::WaveConfig>();
    Drovik::WaveData row;
    row.id = 1;  // the row the player's level names
    row.enemyAtk = "40";
    waves->waveData.push_back(row);
    // The config and this test share the same wave object, so the attack values changed in the
    // loop are seen by the rammer without setting the config again.
    Drovik::Pool::Get<Drovik::GameConfig>()->waveConfig = waves;
    Drovik::Pool::Get<Drovik::PlayerSecret>()->level = 1;
    auto accessories = Drovik::Pool::Get<Drovik::AccessoriesSaveData>();

    EntityController* ship = scene.AddEntity("Rammer", TypeShip::Enemy, "Enemy", {});
    auto* rammer = ship->node()->AddComponent<HitFighter>();
    // The decrease is a percentage: 40 less 25 percent is 30. Less 100 percent, 1 becomes 0 and is
    // raised to 1, and an attack of 0 is raised to 1 as well, with no decrease involved.
    for (auto [decrease, atk, expected] : {std::tuple{25, "40", 30}, std::tuple{100, "1", 1}, std::tuple{0, "0", 1}}) {
        accessories->enemyAtkDecrease = decrease;
        waves->waveData[0].enemyAtk = atk;
        // The damage is worked out here from the current table and accessories, so it must be
        // called again after each change.
        rammer->OnInitStat();
        EXPECT_EQ(rammer->info->damage->physicDamage, Drovik::BigInteger(expected)) << decrease << " " << atk;
    }
}

TEST_F(EnemyBehaviourTest, TurretWaitsThenAimsThenLetsItsFinderFire) {
    EntityController* base = scene.AddEntity("Base", TypeShip::ExpeditionBaseSiege, "Enemy", {});
    EntityController* target = scene.AddEntity("Player", TypeShip::MainShip, "Player", {5, 0, 0});
    engine::Node* turretNode = base->node()->AddChild("Turret");
    // Kept inactive until barrelTrans is set below, so the turret does not wake without its
    // barrel.
    turretNode->SetActive(false);
    turretNode->AddComponent<CharateterStateController>();
    engine::Node* barrel = turretNode->AddChild("Barrel");
    auto* turret = turretNode->AddComponent<GunBarrelController>();
    turret->barrelTrans = barrel;
    turretNode->SetActive(true);
    turret->GetTarget(target);

    scene.Step(59, 0.1);  // 5.9 s: still waiting, not aiming
    // The barrel must still point exactly straight up: the turret already has its target but has
    // not begun to turn.
    EXPECT_EQ(barrel->transform().up(), engine::Vector3::up());
    scene.Step(20, 0.1);  // aiming toward the target on the right
    // The target lies along positive x, so a finished aim would give up() = (1, 0, 0). An x above
    // 0.5 means the barrel has turned more than 30 of those 90 degrees.
    EXPECT_GT(barrel->transform().up().x, 0.5f);
    EXPECT_GT(turret->delayShoot, 0.0f);
    // Another 2.5 s uses up the delay that was still positive at 7.9 s, while the turret was
    // aiming.
    scene.Step(25, 0.1);
    EXPECT_LE(turret->delayShoot, 0.0f);
}

}  // namespace

/*
 * Tests an aircraft assembled by hand in an engine world and judged by the shots, speeds and
 * scales it leaves after fixed frames. The fixture loads configuration and stat owners first, then
 * builds an entity with follower and mover on the root, and below it a character object that holds
 * the side rule and the gun. Skills hang under that character and get their targets either from an
 * auto-target component during a world step or straight from the test through GetTarget. Equipping
 * changes a pooled save record and the accessory table, which a skill sees at its next call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/AircraftController.h"
#include "battle/AircraftMovement.h"
#include "battle/AircraftSkillController.h"
#include "battle/AttackSkillController.h"
#include "battle/AttackerController.h"
#include "battle/AutoTargetsController.h"
#include "battle/BaseBulletController.h"
#include "battle/BomberSkillController.h"
#include "battle/BulletCollideController.h"
#include "battle/EntityController.h"
#include "battle/EntityInfo.h"
#include "battle/IFighter.h"
#include "battle/IOnShoot.h"
#include "battle/RealDamge.h"
#include "battle/ShootController.h"
#include "battle/ShootInfo.h"
#include "battle/SplashController.h"
#include "battle/TypeShip.h"
#include "battle/VillanAircraftMovement.h"
#include "core/Pool.h"
#include "core/Tags.h"
#include "engine/Node.h"
#include "engine/SplineFollower.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "features/accessories/AccessoriesConfig.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "features/aircraft/AircraftConfig.h"
#include "modes/GamePlayGroup.h"
#include "state/DataConfig.h"
#include "support/StatScene.h"

using namespace Drovik;
using namespace statscene;

namespace {

// Seconds in one frame: 25 steps make half a second and 200 make four, the figures the drone test
// relies on.
constexpr double FRAME = 1.0 / 50;
constexpr const char* STILL = "Bullet/Still";

/// Feeds the aircraft's finder from its object with the battle's side rule.
struct SideRuleFighter : engine::Component, IFighter {
    engine::Vector3 FighterPos() override { return transform().position(); }
    bool CheckCanAttack(EntityController* entity) override {
        // The short circuit refuses a null entity before its node is read. After that the tags of
        // both nodes decide, which is why the character carries Tags::MergeShip itself and not
        // just the root.
        return entity && GamePlayGroup::isCanAttack(node(), entity->node());
    }
};

/// Adds a fixed amount to every shot it is told of.
struct AddSeven : engine::Component, IOnShoot {
    // Changes the damage in place through the reference, so the addition comes on top of what the
    // skill has already computed: 300 becomes 307.
    void OnShoot(engine::Node*, engine::Transform*, RealDamge& damage) override { damage.physicDamage += 7; }
};

/// The stat owners with one fleet contributor of 150 for the fly speed, the aircraft table and
/// the accessories, and an aircraft built as the scene builds one: entity, root, follower and
/// mover on the root; the fighter object with a gun of attack 200; the skill below it.
class Aircraft : public testing::Test {
protected:
    void SetUp() override {
        scene.config->dataConfig->accessoriesConfig = std::make_shared<AccessoriesConfig>();
        auto table = std::make_shared<AircraftConfig>();
        // Id 2 is the bomber, ids 0 and 1 are fighters. The entity below takes id 2, so reading
        // the table again under another id would show as a different first tag.
        for (int32_t id = 0; id < 3; ++id) {
            AircraftData row;
            row.id = id;
            row.tags = {id == 2 ? AircraftTags::Bomber : AircraftTags::Fighter, AircraftTags::Attack};
            table->aircrafts.push_back(row);
        }
        scene.config->dataConfig->aircraftConfig = table;
        // The callback puts the contributor on the fleet node as part of loading, so the 150 is in
        // place before the aircraft's stats are built.
        scene.Load(world, [](StatScene& s) { s.FleetNode()->AddComponent<ScriptedFleet>()->flySpeed = 150; });
        // The shots' template. Skills name it in bulletPrefab, and Shots recognises an instance by
        // its node name.
        world.templates().Register(STILL, [](engine::Node& root) {
            root.AddComponent<AttackerController>();
            root.AddComponent<BulletCollideController>();
        });
        group = world.CreateNode("GamePlay")->AddComponent<GamePlayGroup>();
        group->LocateGroup();

        engine::Node* root = world.CreateNode("Aircraft");
        root->SetTag(Tags::MergeShip);
        entity = root->AddComponent<EntityController>();
        entity->typeShip = TypeShip::Aircraft;
        entity->id = 2;
        entity->SetInfo(std::make_shared<EntityInfo>());
        aircraft = root->AddComponent<AircraftController>();
        follower = root->AddComponent<engine::SplineFollower>();
        movement = root->AddComponent<AircraftMovement>();
        // A stat build writes the fly speed into this follower, which is where the flight test
        // reads it.
        movement->splineFollower = follower;
        character = root->AddChild("Character");
        character->SetTag(Tags::MergeShip);
        character->AddComponent<SideRuleFighter>();
        gun = character->AddComponent<ShootController>();
        auto record = std::make_shared<ShootInfo>();
        // The base of the skills' damage: 200 with an effect of 150 percent gives 300, and with
        // the effect 0 it stays 200.
        record->damage->physicDamage = 200;
        gun->SetInfo(record);
    }

    // Works for a skill type that has these fields. With a cool-down of 6 and a duration of 2, a
    // shot leaves the count at 8. The aoe is in hundredths of a world unit, so 150 becomes a
    // splash range of 1.5.
    template <class Skill>
    Skill* AddSkill(int32_t targets, float aoe = 0) {
        engine::Node* node = character->AddChild("Skill");
        node->SetTag(Tags::MergeShip);
        auto* skill = node->AddComponent<Skill>();
        skill->bulletPrefab = STILL;
        skill->numberTarget = targets;
        skill->timeCooldown = 6;
        skill->duration = 2;
        skill->aoe = aoe;
        return skill;
    }

    EntityController* Enemy(const std::string& name, engine::Vector3 at) {
        engine::Node* node = world.CreateNode(name);
        node->SetTag(Tags::Enemy);
        node->transform().SetPosition(at);
        auto* enemy = node->AddComponent<EntityController>();
        enemy->typeShip = TypeShip::Enemy;
        enemy->SetInfo(std::make_shared<EntityInfo>());
        return enemy;
    }

    /// Accessory `id` at level 1 with that effect, equipped (or taken off with none).
    void Equip(int32_t id, std::optional<std::string> effect) {
        // The pooled record is the one the skills read, so a change made here takes effect without
        // loading the scene again.
        auto record = Pool::Get<AccessoriesSaveData>();
        if (!effect) {
            record->dictEquipAccessories.clear();
            return;
        }
        AccessoriesData item;
        item.id = id;
        AccessoriesUpgradeData row;
        row.level = 1;
        row.equippedEffect = *effect;
        item.levels.push_back(row);
        // Equipping appends an item and taking off leaves the table alone, so equipping one id
        // twice puts two items with that id here. The bomber test does this with the same effect
        // both times, so either item gives the same result.
        scene.config->dataConfig->accessoriesConfig->accessories.push_back(item);
        // The Gem slot holds one id, so equipping a second accessory replaces the first.
        record->dictEquipAccessories[AccessoriesType::Gem] = id;
    }

    // Searches the whole world, so shots fired earlier in the test are counted too as long as they
    // exist. The name filter leaves out bullets from other templates.
    std::vector<BaseBulletController*> Shots() {
        std::vector<BaseBulletController*> shots;
        for (auto* shot : world.FindObjectsOfType<BaseBulletController>())
            if (shot->node()->name() == STILL) shots.push_back(shot);
        return shots;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(FRAME);
    }

    // Declared before the scene that is loaded into it: members are destroyed in reverse order, so
    // the world outlives the scene.
    engine::World world;
    StatScene scene;
    GamePlayGroup* group = nullptr;
    EntityController* entity = nullptr;
    AircraftController* aircraft = nullptr;
    engine::SplineFollower* follower = nullptr;
    AircraftMovement* movement = nullptr;
    engine::Node* character = nullptr;
    ShootController* gun = nullptr;
};

}  // namespace

// ---------------------------------------------------------------- flight

TEST_F(Aircraft, FliesAtTheFleetsSpeedTimesItsBurstFactor) {
    // The rows run in order on one aircraft, so the row after burst20 also checks that the speed
    // falls back once the burst is over.
    struct Case {
        const char* name;
        int32_t increase;
        float speed;
    };
    // The fleet answers 150; a wind burst's percent raises the factor, never lowers it.
    const Case cases[] = {{"noBurst", 0, 150}, {"burst20", 20, 180}, {"afterBurst", 0, 150}, {"negative", -30, 150}};
    entity->InitStats();
    EXPECT_FLOAT_EQ(follower->followSpeed, 150) << "the spawn's stat build";
    for (const Case& c : cases) {
        const float before = follower->followSpeed;
        // This call alone leaves followSpeed as it was. UpdateStats then applies the factor: 150 ×
        // 120 / 100 = 180 for a burst of 20, while -30 leaves the factor at 100 and the speed at
        // 150.
        movement->SetIncreaseMoveSpeed(c.increase);
        EXPECT_FLOAT_EQ(follower->followSpeed, before) << c.name << ": the factor waits for the next stat build";
        entity->UpdateStats();
        EXPECT_FLOAT_EQ(follower->followSpeed, c.speed) << c.name;
    }
    EXPECT_EQ(movement->multiply, 100);
}

TEST_F(Aircraft, TakesItsTagsOnceWhenItStarts) {
    Step();
    EXPECT_EQ(aircraft->tags, (std::vector<AircraftTags>{AircraftTags::Bomber, AircraftTags::Attack}));
    EXPECT_EQ(aircraft->shoot(), gun);
    // Id 0 is a fighter in the table, so a second reading would put Fighter in front.
    entity->id = 0;
    Step();
    EXPECT_EQ(aircraft->tags.front(), AircraftTags::Bomber) << "a later id keeps the first tags";
}

// ---------------------------------------------------------------- accessory skills

TEST_F(Aircraft, AttackSkillFiresItsCountAtTheFedTargetsWithTheAccessoryBonus) {
    auto* skill = AddSkill<AttackSkillController>(3);
    character->AddComponent<AddSeven>();
    // Hands the fighter's targets to the skill during a world step. The bomber and plain-skill
    // tests leave it out and call GetTarget themselves.
    character->AddComponent<AutoTargetsController>();
    EntityController* a = Enemy("A", {0, 2, 0});
    EntityController* b = Enemy("B", {0, 3, 0});
    Step(3);
    EXPECT_TRUE(Shots().empty()) << "accessory 11 not equipped";
    EXPECT_FLOAT_EQ(skill->cooldown, 0) << "an idle skill does not count";

    Equip(AttackSkillController::ACCESSORY_ID, "150");
    Step();
    const auto shots = Shots();
    // Asserted rather than expected, because the loop below indexes an array of three targets.
    ASSERT_EQ(shots.size(), 3u);
    const engine::Node* expected[] = {a->node(), b->node(), a->node()};
    for (size_t i = 0; i < shots.size(); ++i) {
        EXPECT_EQ(shots[i]->target.get(), expected[i]) << "shot " << i << ": two targets fill up to three";
        // 200 × 150 / 100, then the hook on the fighter object.
        EXPECT_EQ(shots[i]->damage->physicDamage, BigInteger(307)) << "shot " << i;
        EXPECT_EQ(shots[i]->node()->tag(), Tags::MergeShip);
    }
    EXPECT_FLOAT_EQ(skill->cooldown, 8) << "the cool-down plus the duration";
}

TEST_F(Aircraft, BomberStopsWhenUnequippedAndResumesItsCooldown) {
    auto* skill = AddSkill<BomberSkillController>(1, 150);
    EntityController* a = Enemy("A", {0, 2, 0});
    Step();
    Equip(BomberSkillController::ACCESSORY_ID, "0");
    skill->GetTarget({a});
    ASSERT_EQ(Shots().size(), 1u) << "the first frame with a target fires";
    EXPECT_EQ(Shots().front()->damage->physicDamage, BigInteger(200)) << "the aircraft's own attack";
    ASSERT_NE(skill->splashInfo, nullptr);
    EXPECT_FLOAT_EQ(skill->splashInfo->maxAttackRange, 1.5f);
    EXPECT_EQ(skill->splashInfo->damage->physicDamage, BigInteger(200));

    Step();  // a frame of FRAME seconds for the trigger's count
    skill->GetTarget({a});
    const float counted = skill->cooldown;
    EXPECT_NEAR(counted, 8 - FRAME, 1e-4);
    Equip(BomberSkillController::ACCESSORY_ID, std::nullopt);
    // If an unequipped skill kept counting, ten calls would take 10 × 0.02 = 0.2 s off the
    // cool-down.
    for (int i = 0; i < 10; ++i) skill->GetTarget({a});
    EXPECT_FLOAT_EQ(skill->cooldown, counted) << "stopped at once";
    Equip(BomberSkillController::ACCESSORY_ID, "0");
    // No step comes in between, so the length of the last frame is used again and 7.98 becomes
    // 7.96. The single shot checked below shows that the resumed cool-down still blocks firing.
    skill->GetTarget({a});
    EXPECT_NEAR(skill->cooldown, counted - FRAME, 1e-4) << "resumes where it was";
    EXPECT_EQ(Shots().size(), 1u);

    // Ends the shot by hand instead of waiting for it to reach its target. The splash is expected
    // on the shot's own node.
    skill->EndShoot(Shots().front()->node());
    EXPECT_NE(Shots().front()->node()->GetComponent<SplashController>(), nullptr) << "a splash is left behind";
}

// The plain skill gets what lets the bomber fire, the equipped accessory and a target, so the lack
// of shots comes from its class.
TEST_F(Aircraft, PlainSkillNeverFires) {
    auto* skill = AddSkill<AircraftSkillController>(1);
    EntityController* a = Enemy("A", {0, 2, 0});
    Equip(BomberSkillController::ACCESSORY_ID, "0");
    Step();
    skill->GetTarget({a});
    EXPECT_TRUE(Shots().empty());
}

// ---------------------------------------------------------------- drones

TEST_F(Aircraft, DroneChasesWithItsGunThenTurnsHomeOverASecondAndHides) {
    engine::Node* home = world.CreateNode("Home");
    engine::Node* node = world.CreateNode("Drone");
    auto* drone = node->AddComponent<VillanAircraftMovement>();
    // Set before the first step, because the drone takes its home point from this field when it
    // starts and then clears the field for real targets.
    drone->target = home;
    drone->radius = 3;
    drone->speed = 5;
    auto* droneGun = node->AddComponent<ShootController>();
    drone->shootController = droneGun;
    EntityController* enemy = Enemy("E", {0, 4, 0});
    Step();
    EXPECT_EQ(drone->target.get(), nullptr) << "the template's target is the home point";
    EXPECT_EQ(node->transform().localScale(), (engine::Vector3{0, 0, 0})) << "hidden at home";
    EXPECT_FALSE(droneGun->enabled());

    drone->SetTarget(&enemy->transform());
    // Half a second at speed 5 is about 2.5 of the 4 units to the enemy, so the position check
    // below asks for no more than 1.
    Step(25);
    EXPECT_TRUE(droneGun->enabled());
    EXPECT_EQ(node->transform().localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_GT(node->transform().position().y, 1) << "flew toward the target";

    // Losing the target is what sends the drone home; no call tells it to return.
    world.Destroy(enemy->node());
    Step(25);
    EXPECT_FALSE(droneGun->enabled());
    EXPECT_NEAR(drone->returnTime, 0.5f - FRAME, 0.03f) << "the turning factor grows with scaled time";
    // Four seconds leave time both for the turning factor to reach 1 and for the flight home. The
    // factor grows by a frame at a time and can end slightly above 1, hence the allowance of two
    // frames, 0.04.
    Step(200);
    EXPECT_GE(drone->returnTime, 1.0f);
    EXPECT_LT(drone->returnTime, 1.0f + 2 * FRAME) << "it stops growing at 1";
    EXPECT_EQ(node->transform().localScale(), (engine::Vector3{0, 0, 0})) << "home again and hidden";
}

/*
 * Tests how an attack passes from a fighter to what it hits: a timer grants permission, one
 * accuracy draw decides a miss, a damage record is prepared, and a delivery method takes it on.
 * The timer and roll tests stop at that last step, where a recording fighter writes down what
 * arrives; the melee tests let the delivery run and read hit points instead. Game time moves when
 * a test steps the scene, so attacks made between two steps share one permission. Further tests
 * cover the tag rule, vetoes, the screen limit and effects that end by themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/AircraftFighterController.h"
#include "battle/AttackerController.h"
#include "battle/EffectAttackController.h"
#include "battle/FightController.h"
#include "battle/IAttack.h"
#include "battle/IAttacker.h"
#include "battle/ICheckFight.h"
#include "battle/ISpeedUpTemp.h"
#include "battle/MainShipFighterController.h"
#include "battle/MeleeController.h"
#include "battle/MergeShipFighterController.h"
#include "battle/ShootInfo.h"
#include "battle/SplashController.h"
#include "battle/TimeAffectController.h"
#include "core/Tags.h"
#include "engine/Camera.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "modes/GamePlayGroup.h"
#include "support/BattleScene.h"
#include "support/LogCapture.h"

using Drovik::BigInteger;
using Drovik::Tags;

namespace {

// A power of two, so four steps add up to exactly 0.5 in binary floating point. With a step such
// as 0.1, rounding could shift a frame in the expected lists by one.
constexpr double EIGHTH = 0.125;  // exact steps keep the timer's sums exact

// A fighter whose delivery only writes down what it was handed.
template <class T = FightInfo>
struct Recording : FightController<T> {
    // Keeps the damage record alive, so the records of one volley exist side by side and comparing
    // their pointers shows whether they are separate objects.
    struct Delivery {
        engine::Transform* target;
        std::shared_ptr<RealDamge> damage;
        bool isMiss;
    };
    // Gains one entry per target when an attack gets through, misses included. A blocked attack
    // adds nothing, which is how the tests tell the two apart.
    std::vector<Delivery> deliveries;
    using FightController<T>::Attack;

protected:
    // Replaces the last step of an attack, after the timer and the draw. Declaring an Attack here
    // hides the base class's overloads of that name, so the using declaration above is needed for
    // the tests to call them.
    void Attack(engine::Transform* target, std::shared_ptr<RealDamge> damage, bool isMiss) override {
        deliveries.push_back({target, std::move(damage), isMiss});
    }
};
using RecordingFighter = Recording<>;

// attackSpeed is in attacks a second and the delay is its inverse: 2 gives 0.5 s, 4 gives 0.25 s.
// A speed of 0 leaves the fighter with its first permission and no further one.
std::shared_ptr<FightInfo> Record(float attackSpeed, int physic = 10, int32_t numTarget = 1) {
    auto record = std::make_shared<FightInfo>();
    record->attackSpeed = attackSpeed;
    record->numTarget = numTarget;
    record->damage->physicDamage = physic;
    return record;
}

// Turns the delay of 0.5 s in the timer test into 0.25 s.
struct HalfDelay : engine::Component, ISpeedUpTemp {
    float SpeedDecrease(float time) override { return time / 2; }
};

// False refuses the fight, so a fresh Veto blocks until a test sets answer to true.
struct Veto : engine::Component, ICheckFight {
    bool answer = false;
    bool checkFight(IFighter*, EntityController*) override { return answer; }
};

// Counts attempts rather than deliveries: an attack that the timer blocks is counted too.
struct AttackCounter : engine::Component, IAttack {
    int calls = 0;
    void Attack() override { ++calls; }
};

// The multi-target test looks at where this component is listed in a damage record, not at what it
// does when called, so the bodies stay empty.
struct FighterHooks : engine::Component, ILastHit, ICritDamage, ITextDamageEffect {
    void LastHit(engine::Node*) override {}
    void critDamage(engine::Node*) override {}
    void PlayTextEffect(const BigInteger&, engine::Vector3) override {}
};

// Writes a hit as name and damage, such as Enemy:30, so one comparison checks the target, the
// amount and the number of calls.
struct AfterHit : engine::Component, IAttacker {
    std::vector<std::string> seen;
    void MoreAttack(engine::Node* target, const RealDamge& damage) override {
        seen.push_back(target->name() + ":" + damage.physicDamage.ToString());
    }
};

// The frames (1-based) in which an attack tried every frame got through.
std::vector<int> AttackFrames(BattleScene& scene, RecordingFighter* fighter, engine::Transform* target, int frames) {
    // Steps first and tries afterwards, so the timer has already been updated once when frame 1
    // attacks. Success is read from the growth of the deliveries.
    std::vector<int> out;
    for (int frame = 1; frame <= frames; ++frame) {
        scene.Step(1, EIGHTH);
        const size_t before = fighter->deliveries.size();
        fighter->Attack(target);
        if (fighter->deliveries.size() > before) out.push_back(frame);
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------- the timer

TEST(AttackTimer, PermissionReturnsOnTheFirstFrameTheCountHasReachedTheDelay) {
    struct Case {
        const char* name;
        float attackSpeed;
        bool halved;  // a hastening effect on the parent halves the delay
        std::vector<int> frames;
    };
    const Case cases[] = {
        // Frame 1 uses the initial permission; the count reaches 0.5 s at the end of frame 4
        // and the permission is back in frame 5, then every fifth frame.
        {"twoASecond", 2, false, {1, 5, 10, 15, 20}},
        {"zeroSpeedAttacksOnce", 0, false, {1}},
        {"hastenedByTheParent", 2, true, {1, 3, 6, 9, 12, 15, 18}},
    };
    // In the hastened case the delay is 0.25 s: the count gets there at the end of frame 2, the
    // permission is back in frame 3, and then in every third frame. The first gap is a frame
    // shorter in both timed cases because the count runs from frame 1 on, without waiting for an
    // attack.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleScene scene;
        engine::Node* ship = scene.world.CreateNode("Ship");
        // The effect goes on the ship and the fighter on a child, so the fighter has to look above
        // itself to find it.
        if (c.halved) ship->AddComponent<HalfDelay>();
        auto* fighter = ship->AddChild("Fighter")->AddComponent<RecordingFighter>();
        fighter->SetInfo(Record(c.attackSpeed));
        engine::Node* target = scene.world.CreateNode("Target");
        EXPECT_EQ(AttackFrames(scene, fighter, &target->transform(), 20), c.frames);
    }
}

TEST(AttackTimer, InstallingARecordKeepsTheTimerAndMendsAZeroTargetCount) {
    BattleScene scene;
    auto* fighter = scene.world.CreateNode("Ship")->AddComponent<RecordingFighter>();
    fighter->SetInfo(Record(2));
    engine::Node* target = scene.world.CreateNode("Target");
    scene.Step(1, EIGHTH);
    fighter->Attack(&target->transform());
    scene.Step(2, EIGHTH);
    // Three steps of 0.125 s are less than the delay of 0.5 s, so the permission is spent and the
    // count is partly run. A reset by SetInfo would show in either value.
    const float counted = fighter->countDown;

    // Differs from the first record in speed and asks for 0 targets. Installing it raises that
    // count to 1 in the shared object, so other holders of the record see the 1 as well.
    auto record = Record(4, 10, 0);
    fighter->SetInfo(record);
    EXPECT_EQ(record->numTarget, 1) << "mended in the record itself";
    EXPECT_EQ(fighter->numTarget(), 1);
    EXPECT_FLOAT_EQ(fighter->TimeDelay(), 0.25f);
    EXPECT_FLOAT_EQ(fighter->countDown, counted);
    EXPECT_FALSE(fighter->isAllowAttack);

    // Through the interface: a fight record of another kind is refused.
    Recording<ShootInfo>* shooter = scene.world.CreateNode("Gun")->AddComponent<Recording<ShootInfo>>();
    // The interface accepts either kind of record, so the kind is checked at run time. A refusal
    // logs one error and leaves Info() null, and a record of the right kind is still accepted
    // afterwards.
    LogCapture log(scene.world);
    static_cast<IFighter*>(shooter)->SetFightInfo(Record(3));
    EXPECT_EQ(shooter->Info(), nullptr);
    EXPECT_EQ(log.Count(engine::LogKind::Error, "invalid cast"), 1);
    auto shot = std::make_shared<ShootInfo>();
    static_cast<IFighter*>(shooter)->SetFightInfo(shot);
    EXPECT_EQ(shooter->Info(), shot);
}

// ---------------------------------------------------------------- the attack record

TEST(AttackRoll, OneDrawOfZeroToNinetyNinePerAttackAgainstTheEntitysAccuracy) {
    struct Case {
        float accuracy;
        // At accuracy 50 about 300 × 0.49 = 147 misses are expected, and the bounds lie 30 to
        // either side. At 0 about 300 × 0.99 = 297 are expected, so 280 leaves room below.
        int fewest, most;  // misses in 300 attacks
    };
    // 100 never misses; 50 misses on 51..99 (49 in 100); 0 hits only on a draw of 0.
    for (const Case c : {Case{100, 0, 0}, Case{50, 117, 177}, Case{0, 280, 300}}) {
        const float accuracy = c.accuracy;
        SCOPED_TRACE(accuracy);
        const uint32_t seed = 99;
        BattleScene scene(seed);
        EntityController* ship = scene.AddEntity("Ship", TypeShip::MergeShip, Tags::MergeShip, {0, 0, 0});
        ship->Info()->accuracy = accuracy;
        auto* fighter = ship->node()->AddChild("Gun")->AddComponent<RecordingFighter>();
        fighter->SetInfo(Record(1));
        engine::Node* target = scene.world.CreateNode("Target");
        scene.Step();

        // A second generator with the same seed predicts the draws. If an attack drew twice or not
        // at all, the two sequences would drift apart and the predicted misses would stop
        // matching.
        engine::Random reference;
        reference.InitState(seed);
        // Seeded again because building and stepping the scene may already have used numbers from
        // the world's generator.
        scene.world.random().InitState(seed);
        int misses = 0;
        for (int i = 0; i < 300; ++i) {
            // Gives the permission back by hand, so 300 attacks run without stepping the scene.
            fighter->isAllowAttack = true;
            fighter->Attack(&target->transform());
            // A miss needs a draw above the accuracy: at 50, a draw of 50 still hits and 51
            // misses.
            const bool expected = accuracy < static_cast<float>(reference.Range(0, 100));
            ASSERT_EQ(fighter->deliveries.back().isMiss, expected) << "attack " << i;
            misses += expected;
        }
        EXPECT_GE(misses, c.fewest);
        EXPECT_LE(misses, c.most);
        EXPECT_EQ(fighter->deliveries.back().damage->own.get(), ship) << "single-target attacks are the entity's";
    }
}

TEST(AttackRoll, AFighterWithoutAnEntityNeverMissesAndOwnsNothing) {
    BattleScene scene;
    auto* fighter = scene.world.CreateNode("Drone")->AddComponent<RecordingFighter>();
    fighter->SetInfo(Record(1));
    engine::Node* target = scene.world.CreateNode("Target");
    for (int i = 0; i < 50; ++i) {
        // With no entity there is no accuracy to compare a draw with. Fifty attacks are enough to
        // notice a fallback to an accuracy of 0, which would miss almost at once.
        fighter->isAllowAttack = true;
        fighter->Attack(&target->transform());
    }
    for (const auto& d : fighter->deliveries) {
        EXPECT_FALSE(d.isMiss);
        EXPECT_EQ(d.damage->own.get(), nullptr);
    }
}

TEST(AttackRoll, AMultiTargetAttackRollsOnceAndGivesEachTargetItsOwnCopy) {
    const uint32_t seed = 5;
    BattleScene scene(seed);
    EntityController* ship = scene.AddEntity("Ship", TypeShip::MergeShip, Tags::MergeShip, {0, 0, 0});
    ship->Info()->accuracy = 50;
    auto* counter = ship->node()->AddComponent<AttackCounter>();
    // The hooks on the gun itself go into the damage records, while the counter one level up on
    // the ship is told of the attempt.
    engine::Node* gun = ship->node()->AddChild("Gun");
    auto* hooks = gun->AddComponent<FighterHooks>();
    auto* fighter = gun->AddComponent<RecordingFighter>();
    fighter->SetInfo(Record(1, 40, 3));
    std::vector<engine::Transform*> targets;
    for (const char* name : {"A", "B", "C"}) targets.push_back(&scene.world.CreateNode(name)->transform());
    scene.Step();

    engine::Random reference;
    reference.InitState(seed);
    scene.world.random().InitState(seed);
    fighter->Attack(targets);
    ASSERT_EQ(fighter->deliveries.size(), 3u);
    const bool expected = 50 < static_cast<float>(reference.Range(0, 100));
    for (size_t i = 0; i < 3; ++i) {
        const auto& d = fighter->deliveries[i];
        EXPECT_EQ(d.target, targets[i]);
        EXPECT_EQ(d.isMiss, expected) << "one roll for the attack";
        EXPECT_EQ(d.damage->physicDamage, 40);
        EXPECT_EQ(d.damage->own.get(), nullptr) << "no reflection or life steal for area hits";
        ASSERT_EQ(d.damage->lastHits.size(), 1u);
        EXPECT_EQ(d.damage->lastHits[0].get(), hooks);
        EXPECT_EQ(d.damage->critDamages.size(), 1u);
        EXPECT_EQ(d.damage->textDamgeEffect.get(), hooks);
    }
    EXPECT_NE(fighter->deliveries[0].damage, fighter->deliveries[1].damage) << "copies, so nothing compounds";
    EXPECT_NE(fighter->deliveries[1].damage, fighter->deliveries[2].damage);
    // Equal next numbers show that both generators stand at the same place in the sequence. A draw
    // per target would have moved the world's generator two numbers ahead.
    EXPECT_EQ(scene.world.random().Range(0, 100), reference.Range(0, 100)) << "exactly one draw was made";

    // Blocked by the timer: nothing delivered, the parent's attack hooks hear it all the same.
    fighter->Attack(targets);
    // No step has run since the volley, so its permission is still spent and both calls are
    // blocked. The counter reaches 1 + 2 = 3, while the three deliveries are still those of the
    // first call.
    fighter->Attack(targets);
    EXPECT_EQ(fighter->deliveries.size(), 3u);
    EXPECT_EQ(counter->calls, 3);
}

// ---------------------------------------------------------------- who may be attacked

TEST(AttackSides, TheSideRuleByTags) {
    struct Case {
        const char* attacker;
        const char* target;
        bool allowed;
    };
    // The rule is not symmetric: MergeShip may attack Enemy but not the other way round, and
    // EnemyCantBeAttack attacks as an enemy does without being a target for the player.
    const Case cases[] = {
        {"Enemy", "Player", true},      {"EnemyCantBeAttack", "Player", true}, {"Player", "Enemy", true},
        {"MergeShip", "Enemy", true},   {"Enemy", "MergeShip", false},         {"Player", "EnemyCantBeAttack", false},
        {"Enemy", "Enemy", false},      {"Player", "Player", false},           {"Untagged", "Enemy", false},
    };
    engine::World world;
    for (const Case& c : cases) {
        engine::Node* a = world.CreateNode("a");
        engine::Node* b = world.CreateNode("b");
        a->SetTag(c.attacker);
        b->SetTag(c.target);
        EXPECT_EQ(Drovik::GamePlayGroup::isCanAttack(a, b), c.allowed) << c.attacker << " -> " << c.target;
    }
    // Null nodes are answered with a refusal, so the rule can be asked before both sides are
    // known.
    EXPECT_FALSE(Drovik::GamePlayGroup::isCanAttack(nullptr, nullptr));
}

TEST(AttackSides, FightChecksUnderTheFighterCanVeto) {
    BattleScene scene;
    // Both entities stand at the same point, so distance cannot explain the different answers.
    EntityController* enemy = scene.AddEntity("Enemy", TypeShip::Enemy, Tags::Enemy, {0, 3, 0});
    EntityController* other = scene.AddEntity("Ally", TypeShip::MergeShip, Tags::MergeShip, {0, 3, 0});
    engine::Node* ship = scene.world.CreateNode("Ship");
    ship->SetTag(Tags::MergeShip);
    auto* fighter = ship->AddComponent<RecordingFighter>();
    EXPECT_TRUE(fighter->CheckCanAttack(enemy));
    EXPECT_FALSE(fighter->CheckCanAttack(other)) << "the side rule";
    auto* veto = ship->AddChild("Veto")->AddComponent<Veto>();
    scene.Step();  // the vetoes are gathered once a frame
    EXPECT_FALSE(fighter->CheckCanAttack(enemy));
    // No step follows this change: the list of vetoes is gathered once a frame, but a listed veto
    // is asked afresh at the check.
    veto->answer = true;
    EXPECT_TRUE(fighter->CheckCanAttack(enemy));

    // The vetoes kept from the frame before follow removals and replacements.
    scene.world.Destroy(veto->node());
    // Removal and replacement fall within one frame, so the number of vetoes is the same before
    // and after. A cache that compared counts alone would go on asking the destroyed one.
    auto* replacement = ship->AddChild("Veto")->AddComponent<Veto>();
    scene.Step();
    EXPECT_FALSE(fighter->CheckCanAttack(enemy)) << "the replacement vetoes";
    scene.world.Destroy(replacement->node());
    scene.Step();
    EXPECT_TRUE(fighter->CheckCanAttack(enemy)) << "no veto is left";
}

TEST(AttackSides, ThePlayersFightersFightOnlyOnScreen) {
    BattleScene scene;
    engine::Node* cam = scene.world.CreateNode("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;  // the view spans y -5..5
    camera->SetMain();
    EntityController* enemy = scene.AddEntity("Enemy", TypeShip::Enemy, Tags::Enemy, {0, 3, 0});
    engine::Node* ship = scene.world.CreateNode("MergeShip");
    ship->SetTag(Tags::MergeShip);
    auto* fighter = ship->AddComponent<RecordingFighter>();
    // The screen rule sits beside the fighter as one of its fight checks, so like a veto it is
    // picked up in the step that follows.
    ship->AddComponent<MergeShipFighterController>();
    scene.Step();

    EXPECT_TRUE(fighter->CheckCanAttack(enemy));
    enemy->transform().SetPosition({0, 5.5f, 0});
    EXPECT_FALSE(fighter->CheckCanAttack(enemy)) << "the enemy is above the top of the screen";
    enemy->transform().SetPosition({0, 5, 0});
    EXPECT_TRUE(fighter->CheckCanAttack(enemy)) << "the edge counts as on screen";
    // The enemy is still on the upper edge and counts as visible, so the refusal comes from the
    // ship at -6, below the lower edge at -5.
    ship->transform().SetPosition({0, -6, 0});
    EXPECT_FALSE(fighter->CheckCanAttack(enemy)) << "the merge ship itself is off screen";

    // The main ship's and the aircraft's fighters share the rule.
    auto* main = scene.world.CreateNode("Main")->AddComponent<MainShipFighterController>();
    auto* aircraft = scene.world.CreateNode("Plane")->AddComponent<AircraftFighterController>();
    // Passing null for the fighter shows that the rule works from its own object's position and
    // the enemy's. The aircraft below is then moved sideways, which checks the width of the view
    // as well as its height.
    EXPECT_TRUE(main->checkFight(nullptr, enemy));
    aircraft->transform().SetPosition({9, 0, 0});
    EXPECT_FALSE(aircraft->checkFight(nullptr, enemy));
}

// ---------------------------------------------------------------- melee

namespace {

// Strikes the fed targets at the attack clip's "Attack" event, as the characters do.
struct StrikeOnAttackEvent : engine::Component {
    // Checked in the listener before use, so the event strikes nothing while no melee is set.
    engine::Ref<MeleeController> melee;
    std::vector<engine::Transform*> targets;
    // Looks up the skeleton on its own object without a null check, so that component has to be
    // there before this runs. The melee and the targets are read when the event arrives and may be
    // filled in later.
    void Start() override {
        auto* skeleton = GetComponent<engine::SkeletonAnimation>();
        skeleton->state().onEvent.AddListener([this](engine::TrackEntry&, const engine::SkeletonClip::Event& e) {
            if (e.name == "Attack" && melee) melee->Attack(targets);
        });
    }
};

}  // namespace

TEST(Melee, TheHitLandsOnTheAttackEventAndAlwaysReachesTheTarget) {
    BattleScene scene;
    EntityController* enemy = scene.AddEntity("Enemy", TypeShip::Enemy, Tags::Enemy, {0, 1, 0}, 100);
    EntityController* ship = scene.AddEntity("Ship", TypeShip::MergeShip, Tags::MergeShip, {0, 0, 0});
    ship->Info()->accuracy = 0;  // every roll but 0 misses: melee does not care
    engine::Node* n = ship->node();
    n->AddComponent<AttackerController>();
    auto* after = n->AddComponent<AfterHit>();
    auto* melee = n->AddComponent<MeleeController>();
    melee->SetInfo(Record(1, 30));
    auto data = std::make_shared<engine::SkeletonData>();
    // The event lies at 0.3 s of a clip of one second. The two steps below end at 0.25 s and 0.35
    // s, one on either side of it.
    data->AddAnimation("attack", 1.0f, {{"Attack", 0.3f}});
    auto* skeleton = n->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(data);
    auto* striker = n->AddComponent<StrikeOnAttackEvent>();
    striker->melee = melee;
    striker->targets = {&enemy->transform()};
    scene.Step();
    // Started after the first step, so the striker is already listening and the clip's time begins
    // at zero. Without looping, the event comes once and the later frames add no second hit.
    skeleton->SetAnimation(0, "attack", false);

    scene.Step(1, 0.25);
    EXPECT_EQ(enemy->hpController->CurrentHP(), 100) << "before the event";
    scene.Step(1, 0.1);
    EXPECT_EQ(enemy->hpController->CurrentHP(), 70);
    EXPECT_EQ(after->seen, std::vector<std::string>{"Enemy:30"}) << "the attacker's hooks run after the hit";

    // A missing target uses up the permission and strikes nothing.
    scene.Step(60);
    // The frames stepped just before give the one-second delay time to run out, so a false
    // permission afterwards means that this call spent it. The cast selects the overload for a
    // single target.
    melee->Attack(static_cast<engine::Transform*>(nullptr));
    EXPECT_FALSE(melee->isAllowAttack);
    EXPECT_EQ(enemy->hpController->CurrentHP(), 70);
}

TEST(Melee, LevellingUpHandsTheBattleEffectsToTheObjectsEffectController) {
    BattleScene scene;
    engine::Node* n = scene.world.CreateNode("Rammer");
    auto* melee = n->AddComponent<MeleeController>();
    auto record = Record(1);
    melee->SetInfo(record);
    melee->OnUpLevel(2);
    EXPECT_EQ(n->GetComponent<EffectAttackController>(), nullptr) << "no effects, nothing added";
    // Changed in the record after it was installed: the melee holds the same object and looks for
    // effects when it levels up, so the next call finds them.
    record->fightBattleEffect = std::make_shared<FightBattleEffectInfo>();
    melee->OnUpLevel(3);
    auto* effects = n->GetComponent<EffectAttackController>();
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects->fightBattleEffect, record->fightBattleEffect);
    // One more level finds the controller already there and uses it again instead of adding a
    // second.
    melee->OnUpLevel(4);
    EXPECT_EQ(n->GetComponents<EffectAttackController>().size(), 1u);
}

TEST(Melee, ASplashStrikesEveryAllowedEntityInItsRange) {
    BattleScene scene;
    // Near is at distance 1 and far at 5 against a range of 2. The ally is at distance 1 too, so
    // range would let it be struck and the tags have to spare it.
    EntityController* near = scene.AddEntity("Near", TypeShip::Enemy, Tags::Enemy, {1, 0, 0}, 100);
    EntityController* far = scene.AddEntity("Far", TypeShip::Enemy, Tags::Enemy, {5, 0, 0}, 100);
    EntityController* ally = scene.AddEntity("Ally", TypeShip::MainShip, Tags::Player, {0, 1, 0}, 100);
    engine::Node* area = scene.world.CreateNode("Splash");
    area->SetTag(Tags::Player);
    area->AddComponent<AttackerController>();
    auto* splash = area->AddComponent<SplashController>();
    auto record = Record(2, 25, 1);
    record->maxAttackRange = 2;
    splash->SetInfo(record);
    // The record asked for one target, but the splash reports -1, so the record's count does not
    // limit how many it strikes.
    EXPECT_EQ(splash->numTarget(), -1);
    scene.Step();
    // No Attack call is made: the splash finds its targets and strikes by itself in its first
    // frame, 100 - 25 = 75. The two later strikes take another 50 and leave 25.
    EXPECT_EQ(near->hpController->CurrentHP(), 75);
    EXPECT_EQ(far->hpController->CurrentHP(), 100) << "out of range";
    EXPECT_EQ(ally->hpController->CurrentHP(), 100) << "the side rule";
    scene.Step(10, EIGHTH);  // two more strikes: the count reaches 0.5 s in frames 5 and 10
    EXPECT_EQ(near->hpController->CurrentHP(), 25);
}

// ---------------------------------------------------------------- timed effects

namespace {

// Empty types are enough, because the timing lives in the template; a type of its own lets
// GetComponent look for this effect.
struct SlowInfo : TimeAffectInfo {};
struct Slow : TimeAffectController<SlowInfo> {};

}  // namespace

TEST(TimedEffect, LivesItsTimeOfGameTimeThenRemovesItself) {
    BattleScene scene;
    engine::Node* n = scene.world.CreateNode("Ship");
    auto* slow = n->AddComponent<Slow>();
    auto info = std::make_shared<SlowInfo>();
    info->timeEffect = 0.5f;
    slow->SetInfo(info);
    EXPECT_TRUE(slow->IsActive());
    scene.Step(3, EIGHTH);
    // By now 0.375 s of the 0.5 s have passed. Three more steps bring the total to 0.75 s with the
    // effect still in place, and the fourth completes 0.5 s since the reset and ends it.
    slow->ResetTime();
    scene.Step(3, EIGHTH);
    EXPECT_NE(n->GetComponent<Slow>(), nullptr) << "the reset restarted the full time";
    scene.Step(1, EIGHTH);
    // Looked up through the node, because the effect has removed itself and the slow pointer must
    // not be used any more.
    EXPECT_EQ(n->GetComponent<Slow>(), nullptr);
}

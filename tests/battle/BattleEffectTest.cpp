/*
 * Runs battle effects in a small simulated scene and reads the outcome from the target's records,
 * hit points and components. Some tests go through an applier, which puts timed effects on the
 * target; a catalogue entry under the effect's name can list sub-effects to add as components.
 * Others add one sub-effect directly, hand it its record with SetInfo and then call ActiveEffect.
 * Frames advance through scene.Step, so timers, repeated damage and movement are checked after a
 * known number of them. The checks on entity and fight records also alter a stat while the effect
 * runs, to show that undoing subtracts a change instead of restoring a saved value.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/AniamationEffect.h"
#include "battle/AniamationEffectInfo.h"
#include "battle/AnimAttackEffect.h"
#include "battle/AnimAttackEffectInfo.h"
#include "battle/BattleComponents.h"
#include "battle/CharacterFighter.h"
#include "battle/CharateterStateController.h"
#include "battle/FearEffect.h"
#include "battle/FightEffect.h"
#include "battle/FightEffectInfo.h"
#include "battle/FightInfo.h"
#include "battle/FollowEntityInfoSuicideEffect.h"
#include "battle/FollowEntityInfoSuicideInfo.h"
#include "battle/IFighter.h"
#include "battle/KnockBackEffect.h"
#include "battle/MotionLessCharacter.h"
#include "battle/MotionLessEffect.h"
#include "battle/MotionLessEffectInfo.h"
#include "battle/MoveController.h"
#include "battle/NPCCharEffect.h"
#include "battle/NPCCharEffectInfo.h"
#include "battle/NPCCharaterController.h"
#include "battle/SkeletalAnimationController.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "battle/BattleEffectCatalogue.h"
#include "battle/EffectAttackController.h"
#include "battle/EffectBattleController.h"
#include "battle/EntityEffect.h"
#include "battle/EntityEffectInfo.h"
#include "battle/IOnAddEffectBattle.h"
#include "battle/KnockBackEffectInfo.h"
#include "battle/MoreDamageEffect.h"
#include "battle/MoreDamgeEffectInfo.h"
#include "battle/RealDamge.h"
#include "battle/TakeDamageEffect.h"
#include "battle/TakeDamageEffectInfo.h"
#include "core/Pool.h"
#include "support/BattleScene.h"
#include "support/LogCapture.h"

namespace {

// Keeps the stack count seen at each callback, so a test can tell how often the callback ran as
// well as which counts it reported.
struct StackListener : engine::Component, IOnAddEffectBattle {
    std::vector<int> stacks;
    void OnAddEffectBattle(EffectBattleController* effect) override { stacks.push_back(effect->CurrentIncremental()); }
};

// The defaults describe an effect that passes its chance draw and holds a single stack; a test
// spells out only the values it is about. The stacks argument is the limit, not the count to start
// with.
std::shared_ptr<BattleEffectInfo> Effect(const std::string& name, float seconds, float percent = 100, int stacks = 1) {
    auto info = std::make_shared<BattleEffectInfo>();
    info->nameEffect = name;
    info->timeEffect = seconds;
    info->percentEffect = percent;
    info->numIncremental = stacks;
    return info;
}

class BattleEffectTest : public ::testing::Test {
protected:
    // Must stay the first member: log, target and applier are initialised from it in declaration
    // order, and on destruction it goes last, after the log capture that was built on its world.
    BattleScene scene;
    LogCapture log{scene.world};
    EntityController* target = scene.AddEntity("Target", TypeShip::Enemy, "Enemy", {0, 0, 0}, 1000);
    // Held through the base type because most tests need only ActiveEffects; the attack test casts
    // it back to the class created here.
    BaseEffectController* applier = scene.world.CreateNode("Applier")->AddComponent<EffectAttackController>();

    // Matches on a substring, so a check holds whatever else the logged line contains.
    bool Logged(const std::string& part) const {
        for (const auto& line : log.lines)
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }
    // Queries the node afresh on each call, so the result reflects effects that were added or have
    // ended since the last call. Don't keep the returned pointers across a Step that may end an
    // effect.
    std::vector<EffectBattleController*> Effects() { return target->node()->GetComponents<EffectBattleController>(); }
};

TEST_F(BattleEffectTest, ChanceDecidesAndTheFirstKnownEffectEndsTheList) {
    // With a chance of 0 even the lowest draw, 1, is too high, so the result does not depend on
    // the random sequence.
    applier->ActiveEffects(target->node(), std::vector{Effect("Never", 5, 0)});
    EXPECT_TRUE(Effects().empty()) << "a draw is at least 1";
    applier->ActiveEffects(target->node(), std::vector{Effect("Burn", 5)});
    // ASSERT rather than EXPECT, because the next statement indexes the vector and must not run
    // when it is empty.
    ASSERT_EQ(Effects().size(), 1u);
    // Shortens the remaining time by hand so that a refresh shows: the timer has to go from 1 back
    // to 5.
    Effects()[0]->timeAffect = 1;
    applier->ActiveEffects(target->node(), std::vector{Effect("Burn", 5), Effect("Slow", 5)});
    ASSERT_EQ(Effects().size(), 1u) << "refreshing Burn ends the call: Slow is not applied";
    EXPECT_FLOAT_EQ(Effects()[0]->timeAffect, 5);
}

TEST_F(BattleEffectTest, StacksGrowToTheLimitAndThenOnlyTheTimerRestarts) {
    auto* listener = target->node()->AddComponent<StackListener>();
    // Five applications against a limit of 3: the first three give stacks 1, 2 and 3, and the last
    // two only restart the timer. The listener is not called for those two, so it holds three
    // entries and not five.
    for (int i = 0; i < 5; ++i) applier->ActiveEffects(target->node(), std::vector{Effect("Poison", 3, 100, 3)});
    EXPECT_EQ(listener->stacks, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(Effects().size(), 1u);
    EXPECT_EQ(Effects()[0]->CurrentIncremental(), 3);
}

TEST_F(BattleEffectTest, DurationEndsTheEffectAndNegativeNeverDoes) {
    // Both effects are new to the target, so both are added from one list; only an effect that is
    // already present cuts the list short.
    applier->ActiveEffects(target->node(), std::vector{Effect("Short", 0.5f), Effect("Forever", -1)});
    // Applies the endless effect a second time to show that a refresh keeps it endless.
    applier->ActiveEffects(target->node(), std::vector{Effect("Forever", -1)});
    // Sixty frames are about one second, well past the 0.5 of the short effect.
    scene.Step(60);
    ASSERT_EQ(Effects().size(), 1u);
    EXPECT_EQ(Effects()[0]->EffectName(), "Forever");
}

TEST_F(BattleEffectTest, AttackControllerAppliesToTargetAndCarrierAndLeavesWithoutEffects) {
    auto fight = std::make_shared<FightBattleEffectInfo>();
    fight->attackEffects = std::vector{Effect("Burn", 5)};
    fight->buffEffects = std::vector{Effect("Haste", 5)};
    // The cast is valid because the fixture created this component as an EffectAttackController;
    // fightBattleEffect and MoreAttack are reached through that type.
    auto* attack = static_cast<EffectAttackController*>(applier);
    attack->fightBattleEffect = fight;
    // One attack serves both lists: attackEffects go to the node that is hit, buffEffects to the
    // node carrying the controller.
    attack->MoreAttack(target->node(), RealDamge());
    ASSERT_EQ(Effects().size(), 1u);
    EXPECT_EQ(Effects()[0]->EffectName(), "Burn");
    ASSERT_NE(attack->node()->GetComponent<EffectBattleController>(), nullptr);
    EXPECT_EQ(attack->node()->GetComponent<EffectBattleController>()->EffectName(), "Haste");

    // This controller has no fightBattleEffect. The lookup below runs without a Step in between,
    // so the component must already be gone from its node when MoreAttack returns.
    auto* empty = scene.world.CreateNode("Empty")->AddComponent<EffectAttackController>();
    empty->MoreAttack(target->node(), RealDamge());
    EXPECT_EQ(empty->node()->GetComponent<EffectAttackController>(), nullptr);
}

// The six arithmetic stats change in place and come back exactly; the rest of the record,
// its identity and the bar's current hit points stay.
TEST_F(BattleEffectTest, EntityEffectChangesSixStatsInPlaceAndUndoesExactlyItsChange) {
    // Holding the shared pointer lets the test compare identity later: other holders of the record
    // see the change only if it is edited in place.
    const std::shared_ptr<EntityInfo> record = target->Info();
    record->armor = 10;
    record->dodge = 25;
    record->accuracy = 80;
    record->incomeBonus = 7;
    record->soundDie = "boom";
    // Starts below the maximum so that a raise and a refill give different results: 400 + 500 =
    // 900, against 1500 for a full bar.
    target->hpController->SetCurrentHP(400);

    // The percent part works on the current stat and the effect part is a flat amount: HP gains 50
    // percent of 1000, giving 1500, and armour goes from 10 to 15.
    auto change = std::make_shared<EntityEffectInfo>();
    change->percent.HP = 50;
    change->effect.armor = 5;
    auto catalogue = Drovik::Pool::Get<BattleEffectCatalogue>();
    auto description = std::make_shared<EffectInfo>();
    // The second entry names a class that does not exist. It must be logged without stopping the
    // valid entry beside it.
    description->battleEffects = std::vector{SubInfo{"EntityEffect", change}, SubInfo{"NoSuchEffect", {}}};
    // The key has to equal the nameEffect applied below, since that name is the link between the
    // timed effect and its sub-effects.
    catalogue->effects["Fortify"] = description;

    applier->ActiveEffects(target->node(), std::vector{Effect("Fortify", 1)});
    EXPECT_EQ(target->Info(), record) << "the shared record is never replaced";
    EXPECT_EQ(record->HP, Drovik::BigInteger(1500));
    EXPECT_FLOAT_EQ(record->armor, 15);
    EXPECT_FLOAT_EQ(record->dodge, 25);
    EXPECT_FLOAT_EQ(record->accuracy, 80);
    EXPECT_FLOAT_EQ(record->incomeBonus, 7);
    EXPECT_EQ(record->soundDie, "boom");
    EXPECT_EQ(target->hpController->HP(), Drovik::BigInteger(1500));
    EXPECT_EQ(target->hpController->CurrentHP(), Drovik::BigInteger(900)) << "raised by the gain, not refilled";
    EXPECT_TRUE(Logged("Unknown component class NoSuchEffect"));

    // Armour is now 115. Ending the effect takes off its own 5 and leaves 110; writing back the
    // original 10 would wipe out this other change.
    record->armor += 100;  // another effect's change in between
    // Ninety frames outlast the effect's one second, so its removal and the undo have both
    // happened before the checks.
    scene.Step(90);
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(target->node()->GetComponent<EntityEffect>(), nullptr);
    EXPECT_EQ(record->HP, Drovik::BigInteger(1000));
    EXPECT_FLOAT_EQ(record->armor, 110);
    EXPECT_FLOAT_EQ(record->dodge, 25);
}

TEST_F(BattleEffectTest, MoreDamageAddsTheWholeHundredsOfTheRawPartPlusTheFlat) {
    struct Case {
        float percent;
        int expected;
    };
    // For a hit of 100, 150 percent contributes 100 and not 150, and the flat 10 makes 110. At 50
    // percent the proportional part drops to 0 and only the flat 10 is left.
    for (const Case& c : {Case{150, 110}, Case{50, 10}}) {
        auto* more = scene.world.CreateNode("More")->AddComponent<MoreDamageEffect>();
        auto info = std::make_shared<MoreDamgeEffectInfo>();
        info->physicDamage.percent = c.percent;
        info->physicDamage.damage = 10;
        more->SetInfo(info);
        RealDamge hit;
        hit.physicDamage = 100;
        // Asked before ActiveEffect on purpose: having a record is not enough for the bonus to
        // count.
        EXPECT_EQ(more->EffectDamage(hit), Drovik::BigInteger(0)) << "inactive adds nothing";
        more->ActiveEffect();
        EXPECT_EQ(more->EffectDamage(hit), Drovik::BigInteger(c.expected)) << c.percent;
    }
}

TEST_F(BattleEffectTest, DamageOverTimeWaitsForItsDamageThenHitsOnItsDelay) {
    auto* dot = target->node()->AddComponent<TakeDamageEffect>();
    auto info = std::make_shared<TakeDamageEffectInfo>();
    // A delay of 0 makes the effect strike on each frame, so the expected loss follows directly
    // from the number of steps.
    info->timeDelayTakeDamage = 0;
    info->percentDamage.pureDamage = 50;
    dot->SetInfo(info);
    dot->ActiveEffect();
    // The effect is active but has no base damage yet, so these frames must pass without harm.
    scene.Step(3);
    EXPECT_EQ(target->hpController->CurrentHP(), Drovik::BigInteger(1000)) << "no damage handed yet";
    RealDamge handed;
    handed.pureDamage = 20;
    // The percentage applies to this handed damage: 50 percent of 20 is 10 per frame, and three
    // frames take 1000 down to 970. The three earlier frames are not made up for.
    dot->SetRealDamage(handed);
    scene.Step(3);
    EXPECT_EQ(target->hpController->CurrentHP(), Drovik::BigInteger(970)) << "10 on every frame at delay 0";
}

TEST_F(BattleEffectTest, AWrongRecordTypeIsLoggedAndTheSubEffectLeaves) {
    // Creates the component from its class name and returns it through the interface, the way a
    // catalogue entry names its sub-effects.
    IEffectBattle* added = AddNamedComponent<IEffectBattle>(*target->node(), "EntityEffect");
    ASSERT_NE(added, nullptr);
    // SetInfo accepts a record of another type without complaint at compile time, so the mismatch
    // has to be handled at run time: a log line, no stat change and removal of the component.
    added->SetInfo(std::make_shared<KnockBackEffectInfo>());
    added->ActiveEffect();
    EXPECT_EQ(target->node()->GetComponent<EntityEffect>(), nullptr);
    EXPECT_EQ(target->Info()->HP, Drovik::BigInteger(1000));
    EXPECT_TRUE(Logged("Invalid effect info"));
}

// --- the sub-effects that change another component -----------------------------------------

/// A fighter whose record the fight effect changes.
struct RecordFighter : engine::Component, IFighter {
    // fightInfo hands out this same pointer, so whatever an effect writes can be read here
    // directly.
    std::shared_ptr<FightInfo> record = std::make_shared<FightInfo>();
    engine::Vector3 FighterPos() override { return transform().position(); }
    bool CheckCanAttack(EntityController*) override { return true; }
    std::shared_ptr<FightInfo> fightInfo() override { return record; }
};

// A concrete fighter whose state and attack calls do nothing, which leaves its fields, such as
// animAttack, to change only through the effects under test.
struct StillFighter : Drovik::Base::Character::CharacterFighter {
    void SetState(CharacterState /*state*/) override {}
    void Attack() override {}
};

// Follows the required order: add, set the record, then activate. Inside this template the
// parameter Effect hides the helper function of the same name. The returned pointer is for reading
// the effect and for destroying it later.
template <class Effect, class Info>
Effect* Activate(engine::Node* node, std::shared_ptr<Info> info) {
    auto* effect = node->AddComponent<Effect>();
    // The any holds exactly std::shared_ptr<Info>, and a std::any_cast must name that exact type,
    // so pass the concrete record type and not a pointer to a base.
    effect->SetInfo(std::any(std::move(info)));
    effect->ActiveEffect();
    return effect;
}

// Without the component it works on, a sub-effect leaves at once and changes nothing.
TEST_F(BattleEffectTest, ASubEffectWithoutItsTargetLeavesAtOnce) {
    struct Case {
        const char* type;
        std::any info;
    };
    // Each entry pairs a class with its proper record, so the reason for leaving is the missing
    // component and not a wrong record. FearEffect takes no record and gets an empty any.
    const Case cases[] = {{"FightEffect", std::make_shared<FightEffectInfo>()},
                          {"NPCCharEffect", std::make_shared<NPCCharEffectInfo>()},
                          {"KnockBackEffect", std::make_shared<KnockBackEffectInfo>()},
                          {"MotionLessEffect", std::make_shared<MotionLessEffectInfo>()},
                          {"FearEffect", std::any()},
                          {"AniamationEffect", std::make_shared<AniamationEffectInfo>()},
                          {"AnimAttackEffect", std::make_shared<AnimAttackEffectInfo>()}};
    for (const Case& c : cases) {
        engine::Node* bare = scene.world.CreateNode(c.type);
        IEffectBattle* added = AddNamedComponent<IEffectBattle>(*bare, c.type);
        ASSERT_NE(added, nullptr) << c.type;
        added->SetInfo(c.info);
        added->ActiveEffect();
        scene.Step();
        // The node was created bare, so an empty component list proves both that the sub-effect
        // left and that it added nothing else.
        EXPECT_TRUE(bare->components().empty()) << c.type;
    }
    EXPECT_TRUE(Logged("Don't find Fighter"));
}

// The fight effect adds percent-and-flat to its fighter's record and takes back exactly that.
TEST_F(BattleEffectTest, FightEffectChangesItsFightersRecordAndTakesBackOnlyItsChange) {
    // The fighter sits on a child node while the effect goes on the ship, so the effect has to
    // search below its own node.
    auto* fighter = target->node()->AddChild("Gun")->AddComponent<RecordFighter>();
    FightInfo& record = *fighter->record;
    record.attackSpeed = 2;
    record.maxAttackRange = 10;
    record.damage->physicDamage = 100;
    auto info = std::make_shared<FightEffectInfo>();
    // A fresh FightInfo is not all zeros, for example it has one target, so fields that should
    // contribute nothing are set to 0 explicitly in both parts.
    info->percent = FightInfo{};
    info->percent.attackSpeed = 50;
    info->percent.maxAttackRange = 0;
    info->percent.numTarget = 0;
    info->percent.damage->physicDamage = 20;
    info->effect = FightInfo{};
    info->effect.maxAttackRange = 0;
    info->effect.numTarget = 2;
    // Attack speed becomes 2 + 50 percent = 3, targets 1 + 2 = 3 and damage 100 + 20 percent =
    // 120, while the range has 0 in both parts and stays at 10.
    auto* effect = Activate<FightEffect>(target->node(), info);
    EXPECT_FLOAT_EQ(record.attackSpeed, 3);
    EXPECT_EQ(record.numTarget, 3);
    EXPECT_FLOAT_EQ(record.maxAttackRange, 10);
    EXPECT_EQ(record.damage->physicDamage, Drovik::BigInteger(120));
    record.maxAttackRange += 5;  // another change in between
    // Destroying the component is what triggers the undo; the checks wait for the following Step.
    scene.world.Destroy(effect);
    scene.Step();
    EXPECT_FLOAT_EQ(record.attackSpeed, 2);
    EXPECT_EQ(record.numTarget, 1);
    EXPECT_FLOAT_EQ(record.maxAttackRange, 15);
    EXPECT_EQ(record.damage->physicDamage, Drovik::BigInteger(100));
}

// Knock-back holds the mover and pushes the object along x at its speed, then frees the mover.
TEST_F(BattleEffectTest, KnockBackHoldsTheMoverAndPushesAlongX) {
    auto* mover = target->node()->AddComponent<MoveController>();
    auto info = std::make_shared<KnockBackEffectInfo>();
    info->speed = 2;
    auto* effect = Activate<KnockBackEffect>(target->node(), info);
    EXPECT_TRUE(mover->isStop);
    scene.Step(60);
    // Speed 2 over 60 frames, about one second, gives 2 units; the tolerance absorbs a frame more
    // or less.
    EXPECT_NEAR(target->transform().position().x, 2, 0.05);
    scene.world.Destroy(effect);
    scene.Step();
    EXPECT_FALSE(mover->isStop);
    // Measured after the release, so any remaining push would show up over the next ten frames.
    const float at = target->transform().position().x;
    scene.Step(10);
    EXPECT_FLOAT_EQ(target->transform().position().x, at);
}

/// A ship whose character has a state machine, an NPC mover, a fighter and a skeleton with
/// two attack animations; the sub-effects go on the ship and reach the character below it.
class CharacterEffectTest : public BattleEffectTest {
protected:
    void SetUp() override {
        engine::Node* character = target->node()->AddChild("Character");
        // The node stays inactive until its components and skeleton data are all in place, so they
        // start together on a complete character.
        character->SetActive(false);
        machine = character->AddComponent<CharateterStateController>();
        npc = character->AddComponent<NPCCharaterController>();
        fighter = character->AddComponent<StillFighter>();
        auto data = std::make_shared<engine::SkeletonData>();
        // "attack" is the fighter's usual attack animation and "slam" its replacement; "rage_Idle"
        // is what the prefix "rage_" makes of "Idle".
        for (const char* name : {"Idle", "attack", "slam", "rage_Idle"}) data->AddAnimation(name, 1.0f);
        character->AddComponent<engine::SkeletonAnimation>()->SetSkeletonData(data);
        animation = character->AddComponent<SkeletalAnimationController>();
        character->SetActive(true);
        animation->OnInitStat();
        scene.Step();
    }
    // Filled by SetUp and owned by the character node; the tests only borrow them.
    CharateterStateController* machine = nullptr;
    NPCCharaterController* npc = nullptr;
    StillFighter* fighter = nullptr;
    SkeletalAnimationController* animation = nullptr;
};

TEST_F(CharacterEffectTest, NpcMoverFearAndAnimationEffectsAreUndoneWhenTheyEnd) {
    // The pairs are target range, then speed. The range goes from 4 to 6 by 50 percent, and the
    // speed from 2 to 3 by the flat 1.
    npc->SetNPCCharaterInfo({4, 2});
    auto npcInfo = std::make_shared<NPCCharEffectInfo>();
    npcInfo->percent = {50, 0};
    npcInfo->effect = {0, 1};
    auto* slowed = Activate<NPCCharEffect>(target->node(), npcInfo);
    EXPECT_FLOAT_EQ(npc->npcCharaterInfo.targetRange, 6);
    EXPECT_FLOAT_EQ(npc->npcCharaterInfo.speed, 3);

    // Activated without SetInfo, since this effect needs no record.
    auto* fear = target->node()->AddComponent<FearEffect>();
    fear->ActiveEffect();
    EXPECT_EQ(npc->fearDirection, engine::Vector3(1, 0, 0));

    auto attackInfo = std::make_shared<AnimAttackEffectInfo>();
    attackInfo->animeAttack = "slam";
    auto* attack = Activate<AnimAttackEffect>(target->node(), attackInfo);
    EXPECT_EQ(fighter->animAttack, "slam");

    auto preInfo = std::make_shared<AniamationEffectInfo>();
    preInfo->preAnimName = "rage_";
    auto* pre = Activate<AniamationEffect>(target->node(), preInfo);
    EXPECT_EQ(animation->pre_Anim, "rage_");

    // The four effects change different fields, so the order in which they are destroyed does not
    // matter.
    for (engine::Component* effect : std::vector<engine::Component*>{slowed, fear, pre, attack})
        scene.world.Destroy(effect);
    scene.Step();
    EXPECT_FLOAT_EQ(npc->npcCharaterInfo.targetRange, 4);
    EXPECT_FLOAT_EQ(npc->npcCharaterInfo.speed, 2);
    EXPECT_EQ(npc->fearDirection, engine::Vector3::zero());
    EXPECT_EQ(animation->pre_Anim, "");
    // The test never set this name itself, so it is the value the fighter had before the effect
    // replaced it.
    EXPECT_EQ(fighter->animAttack, "attack");
}

TEST_F(CharacterEffectTest, MotionLessFreezesThroughAHandlerItAddsAndRemoves) {
    auto info = std::make_shared<MotionLessEffectInfo>();
    info->animationName = "Idle";
    auto* effect = Activate<MotionLessEffect>(target->node(), info);
    // The effect is on the ship, but the handler has to be on the character's node, where the
    // state machine is.
    auto* frozen = machine->node()->GetComponent<MotionLessCharacter>();
    ASSERT_NE(frozen, nullptr) << "added beside the state machine";
    EXPECT_EQ(effect->motionLessCharacter.get(), frozen);
    // The state is read after a frame has passed, not straight after activation.
    scene.Step();
    EXPECT_EQ(machine->CurrentState(), CharacterState::MotionLess);
    scene.world.Destroy(effect);
    scene.Step(2);
    EXPECT_EQ(machine->node()->GetComponent<MotionLessCharacter>(), nullptr);
    EXPECT_NE(machine->CurrentState(), CharacterState::MotionLess);
}

// The self-damage grows with the entity's own armour and magic resistance, and is dealt once.
TEST_F(BattleEffectTest, FollowEntityInfoSuicideHitsItsEntityOnceWithItsOwnStats) {
    target->Info()->armor = 10;
    target->Info()->magicResistance = 4;
    auto info = std::make_shared<FollowEntityInfoSuicideInfo>();
    info->realDamage.pureDamage = 7;
    info->purePercent = EntityInfo{};
    info->purePercent.HP = 0;
    // These are plain multipliers, not percentages: armour 10 × 0.5 gives 5 and magic resistance 4
    // × 2.5 gives 10, on top of the flat 7.
    info->purePercent.armor = 0.5f;
    info->purePercent.magicResistance = 2.5f;
    auto* effect = target->node()->AddComponent<FollowEntityInfoSuicideEffect>();
    effect->SetInfo(std::any(info));
    EXPECT_EQ(effect->GetRealDamage().pureDamage, Drovik::BigInteger(7 + 5 + 10));
    effect->ActiveEffect();
    // The damage lands inside ActiveEffect, before any frame has run; the ten frames after it must
    // not repeat it.
    EXPECT_EQ(target->hpController->CurrentHP(), Drovik::BigInteger(1000 - 22));
    scene.Step(10);
    EXPECT_EQ(target->hpController->CurrentHP(), Drovik::BigInteger(1000 - 22)) << "once";
}

}  // namespace

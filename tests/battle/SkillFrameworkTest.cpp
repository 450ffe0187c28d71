/*
 * Drives skills from description to cast on a small ship scene. A test puts a skill into the
 * pooled catalogue, adds it to the ship's SkillController, and reads the outcome from the state
 * machine on the character child, which goes from Idle to Skill and back when the effect's timer
 * ends. A skill without conditions is cast as soon as it is added, while one with conditions waits
 * until they hold. Describing must come before adding, and time passes only through world steps.
 * Conditions, summons and abilities are also tried directly, without a cast.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/AbilityController.h"
#include "battle/BattleEffectInfo.h"
#include "battle/CharateterStateController.h"
#include "battle/CountAttackCondition.h"
#include "battle/CountAttackInfo.h"
#include "battle/CountDownInfo.h"
#include "battle/CountIncrementalCondition.h"
#include "battle/CountIncrementalInfo.h"
#include "battle/CreateController.h"
#include "battle/EffectAttackController.h"
#include "battle/EffectBattleController.h"
#include "battle/FearCharacter.h"
#include "battle/HPCondition.h"
#include "battle/NonEntityController.h"
#include "battle/SkillCatalogue.h"
#include "battle/SkillCharacter.h"
#include "battle/SkillController.h"
#include "battle/SkillSummon.h"
#include "battle/SkillSummonInfo.h"
#include "core/Pool.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "support/LogCapture.h"

namespace {

using CS = CharacterState;

class SkillFrameworkTest : public ::testing::Test {
protected:
    // The character is inactive while its two components go on, so its activation finds both in
    // place. The SkillController follows last, when the ship already has a complete character
    // below it.
    void SetUp() override {
        ship = world.CreateNode("Ship");
        character = ship->AddChild("Character");
        character->SetActive(false);
        machine = character->AddComponent<CharateterStateController>();
        character->AddComponent<FearCharacter>();
        character->SetActive(true);
        skills = ship->AddComponent<SkillController>();
    }
    /// A skill whose cast lasts `seconds` through its effect's timer.
    std::shared_ptr<SkillCharInfo> Cast(float seconds) {
        auto info = std::make_shared<SkillCharInfo>();
        info->skillEffect->skillEffects.emplace();
        info->skillEffect->timeEffect = seconds;
        return info;
    }
    // Name and level together form the key, so a skill described at one level is not found at
    // another, and describing the same pair again replaces the entry.
    void Describe(const std::string& name, std::vector<SubInfo> conditions, std::shared_ptr<SkillCharInfo> cast,
                  int level = 1) {
        auto detail = std::make_shared<SkillDetailInfo>();
        detail->conditions = std::move(conditions);
        detail->skillCharInfo = std::move(cast);
        Drovik::Pool::Get<SkillCatalogue>()->skills[{name, level}] = detail;
    }
    // With the default step, 15 frames are 1.5 s. Expectations keep at least a frame or two away
    // from the moment of a change, so rounding in the summed steps does not decide them.
    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) world.Step(seconds);
    }

    engine::World world;
    // Bound to the world, so it must be declared after it: members are built in this order and
    // destroyed in reverse.
    LogCapture log{world};
    engine::Node* ship = nullptr;
    engine::Node* character = nullptr;
    CharateterStateController* machine = nullptr;
    SkillController* skills = nullptr;
};

// With a count of 3 the condition holds after attacks 3 and 6 and is false again after attack 4,
// so a true answer lasts until the next attack. A count of 1 holds after each attack.
TEST_F(SkillFrameworkTest, CountAttackHoldsOnEveryNthAttack) {
    for (int n : {3, 1}) {
        auto* condition = world.CreateNode("C")->AddComponent<CountAttackCondition>();
        auto info = std::make_shared<CountAttackInfo>();
        info->numCount = n;
        condition->SetInfo(info);
        std::vector<bool> held;
        for (int i = 0; i < 6; ++i) {
            condition->Attack();
            held.push_back(condition->IsSuitable());
        }
        EXPECT_EQ(held, n == 3 ? (std::vector<bool>{false, false, true, false, false, true}) : std::vector<bool>(6, true));
    }
}

TEST_F(SkillFrameworkTest, HpConditionByPercentOrByAmount) {
    struct Case {
        float percent;
        int hp;
        int current;
        int maximum;
        bool holds;
    };
    // A percentage above zero is compared with the share left: 25 of 100 is within 30 percent, 31
    // is not. With the percentage at 0 the amount decides, and the large maximum keeps the two
    // rules apart, since 1001 of 100000 is about 1 percent and still fails.
    for (const Case& c : {Case{30, 0, 25, 100, true}, Case{30, 0, 31, 100, false}, Case{0, 1000, 900, 100000, true},
                          Case{0, 1000, 1001, 100000, false}}) {
        auto* condition = world.CreateNode("C")->AddComponent<HPCondition>();
        auto info = std::make_shared<HPInfo>();
        info->HPpercent = c.percent;
        info->HP = c.hp;
        condition->SetInfo(info);
        condition->OnFollowHP(c.current, c.maximum);
        EXPECT_EQ(condition->IsSuitable(), c.holds) << c.current << " of " << c.maximum;
    }
}

TEST_F(SkillFrameworkTest, ACountDownSkillCastsAgainAfterEachReset) {
    Describe("Volley", {SubInfo{"CountDownCondition", std::make_shared<CountDownInfo>(2.0f)}}, Cast(0.5f));
    skills->AddSkill({"Volley", 1});
    Frames(15);
    EXPECT_EQ(machine->CurrentState(), CS::Idle) << "1.5 s: not yet";
    // Now at 2.2 s: the countdown ran out at about 2.0 and the 0.5 s cast is still running.
    Frames(7);
    EXPECT_EQ(machine->CurrentState(), CS::Skill);
    Frames(10);
    EXPECT_EQ(machine->CurrentState(), CS::Idle) << "the cast ends with its effect";
    // Now at 4.7 s. The first cast ended at about 2.5, so a countdown restarted there fires at
    // about 4.5 and the second cast is under way. Had it restarted when the cast began, that cast
    // would already be over by 4.5.
    Frames(15);
    EXPECT_EQ(machine->CurrentState(), CS::Skill) << "the reset started the countdown again";
}

TEST_F(SkillFrameworkTest, AStackCountConditionConsumesTheEffect) {
    Describe("Detonate", {SubInfo{"CountIncrementalCondition", std::make_shared<CountIncrementalInfo>(
                                                                    CountIncrementalInfo{"Mark", 3})}},
             Cast(0.3f));
    skills->AddSkill({"Detonate", 1});
    auto* applier = world.CreateNode("Applier")->AddComponent<EffectAttackController>();
    auto mark = std::make_shared<BattleEffectInfo>();
    mark->nameEffect = "Mark";
    // Ten seconds outlast the whole test, so a missing Mark later on means it was consumed, not
    // that it ran out.
    mark->timeEffect = 10;
    mark->numIncremental = 5;
    // A copy that differs in name alone, so the name must be what the condition tells effects
    // apart by.
    auto other = std::make_shared<BattleEffectInfo>(*mark);
    other->nameEffect = "Other";
    // Adding the skill attached its condition to the ship itself, the same node that receives the
    // effects.
    auto* condition = ship->GetComponent<CountIncrementalCondition>();
    ASSERT_NE(condition, nullptr);
    for (int i = 0; i < 2; ++i) applier->ActiveEffects(ship, std::vector{mark});
    EXPECT_EQ(machine->CurrentState(), CS::Idle);
    applier->ActiveEffects(ship, std::vector{mark});
    EXPECT_EQ(machine->CurrentState(), CS::Skill) << "third stack";
    // One short step lets the removal of the consumed effect complete before the ship's effects
    // are listed.
    world.Step(0.01);
    for (auto* effect : ship->GetComponents<EffectBattleController>()) EXPECT_NE(effect->EffectName(), "Mark");
    applier->ActiveEffects(ship, std::vector{other});
    EXPECT_FALSE(condition->IsSuitable()) << "another effect's stack turns it false";
}

// The effect ends while the character is still in its skill state; handing the queued skill
// over then would be undone by the character's return to Idle.
TEST_F(SkillFrameworkTest, AQueuedSkillStartsWhenTheRunningSkillsEffectEnds) {
    // Both records are kept so that the handler's current skill can be recognised by identity;
    // their contents are equal.
    auto first = Cast(0.5f);
    auto second = Cast(0.5f);
    Describe("First", {}, first);
    Describe("Second", {}, second);
    skills->AddSkill({"First", 1});
    SkillCharacter* handler = skills->GetSkillCharacter();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->GetSkillCharInfo(), first);
    skills->AddSkill({"Second", 1});
    EXPECT_EQ(handler->GetSkillCharInfo(), first) << "waits while First runs";
    ASSERT_EQ(skills->queue_Skills.size(), 1u);
    // At 0.7 s First has ended at about 0.5 and Second, taken from the queue, has about 0.3 s
    // left.
    Frames(7);
    EXPECT_EQ(handler->GetSkillCharInfo(), second);
    EXPECT_EQ(machine->CurrentState(), CS::Skill);
    EXPECT_TRUE(skills->queue_Skills.empty());
    Frames(7);
    EXPECT_EQ(machine->CurrentState(), CS::Idle);
}

TEST_F(SkillFrameworkTest, ReAddingASkillReplacesItsConditionsAndAnUndescribedSkillIsRefused) {
    auto info = std::make_shared<CountAttackInfo>();
    info->numCount = 4;
    Describe("Strike", {SubInfo{"CountAttackCondition", info}}, Cast(1));
    skills->AddSkill({"Strike", 1});
    // Kept for comparison alone. After the step below this component is gone, so the pointer must
    // not be dereferenced.
    auto* before = ship->GetComponent<CountAttackCondition>();
    skills->AddSkill({"Strike", 1});
    // The replaced condition leaves the node with this step; counting before it could still find
    // two.
    world.Step(0.01);
    const auto conditions = ship->GetComponents<CountAttackCondition>();
    ASSERT_EQ(conditions.size(), 1u);
    EXPECT_NE(conditions[0], before);
    EXPECT_EQ(skills->dic_conditions_skillInfo.size(), 1u);

    skills->AddSkill({"Unknown", 1});
    EXPECT_EQ(skills->dic_name_skillInfo.count("Unknown"), 0u);
    // No attack was made and Strike never cast, so its condition is still waiting when the level
    // changes.
    skills->OnUpLevel(2);
    world.Step(0.01);
    EXPECT_EQ(ship->GetComponent<CountAttackCondition>(), nullptr) << "a level change ends every condition";
}

TEST_F(SkillFrameworkTest, ASummonClonesLevelledFightersThatLeaveWithIt) {
    // The template builds an empty node, so the name, tag and NonEntityController found on a clone
    // must come from the summoning.
    world.templates().Register("Fighter", [](engine::Node&) {});
    auto* creator = world.CreateNode("Creator")->AddComponent<CreateController>();
    creator->prefab = "Fighter";
    ship->transform().SetPosition({2, 0, 0});
    auto* summon = ship->AddComponent<SkillSummon>();
    auto info = std::make_shared<SkillSummonInfo>();
    info->numElement = 2;
    info->level = 4;
    info->fighterInfo.nameFighter = "Wingman";
    // An offset from the ship: (2, 0, 0) plus (0, 1, 0) gives the expected (2, 1, 0).
    info->tran_Pos = {0, 1, 0};
    info->tag = "Player";
    summon->SetInfo(info);
    summon->ActiveEffect();
    ASSERT_EQ(summon->gameObjects.size(), 2u);
    engine::Node* wingman = summon->gameObjects[0].get();
    EXPECT_EQ(wingman->name(), "Wingman");
    EXPECT_EQ(wingman->tag(), "Player");
    EXPECT_EQ(wingman->transform().position(), (engine::Vector3{2, 1, 0}));
    EXPECT_EQ(wingman->GetComponent<NonEntityController>()->level, 4);
    // Destroys the summon component while the ship stays, so the clones must leave because of the
    // summon and not with a parent node.
    world.Destroy(summon);
    world.Step(0.01);
    EXPECT_EQ(world.FindObjectsOfType<NonEntityController>().size(), 0u);
}

TEST_F(SkillFrameworkTest, OwningAnAbilityTwiceRaisesItsLevelAndAbilitySkillsAttach) {
    AbilityController::AddAbility(std::make_shared<OwnAbilityInfo>(7));
    AbilityController::AddAbility(std::make_shared<OwnAbilityInfo>(7));
    // The ability list is reached without an instance, so a size of one also relies on it being
    // empty when the test starts.
    ASSERT_EQ(AbilityController::abilityInfos().size(), 1u);
    EXPECT_EQ(AbilityController::abilityInfos()[0]->level, 2);

    // Guard is described at level 3 alone, while the ability lists it at level 1. It can be found
    // only if the level passed to AddOwnAbillityInfo replaces the listed one.
    Describe("Guard", {}, Cast(0.5f), 3);
    auto* abilities = ship->AddComponent<AbilityController>();
    AbilityInfo ability;
    ability.skills.push_back({"Guard", 1});
    abilities->AddOwnAbillityInfo(ability, 3);
    EXPECT_EQ(abilities->GetSkillController(), skills);
    EXPECT_EQ(skills->dic_name_skillInfo.count("Guard"), 1u);
    EXPECT_EQ(machine->CurrentState(), CS::Skill);
}

}  // namespace

#include <gtest/gtest.h>

#include <memory>

#include "battle/BattleComponents.h"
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

struct StackListener : engine::Component, IOnAddEffectBattle {
    std::vector<int> stacks;
    void OnAddEffectBattle(EffectBattleController* effect) override { stacks.push_back(effect->CurrentIncremental()); }
};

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
    BattleScene scene;
    LogCapture log{scene.world};
    EntityController* target = scene.AddEntity("Target", TypeShip::Enemy, "Enemy", {0, 0, 0}, 1000);
    BaseEffectController* applier = scene.world.CreateNode("Applier")->AddComponent<EffectAttackController>();

    bool Logged(const std::string& part) const {
        for (const auto& line : log.lines)
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<EffectBattleController*> Effects() { return target->node()->GetComponents<EffectBattleController>(); }
};

TEST_F(BattleEffectTest, ChanceDecidesAndTheFirstKnownEffectEndsTheList) {
    applier->ActiveEffects(target->node(), std::vector{Effect("Never", 5, 0)});
    EXPECT_TRUE(Effects().empty()) << "a draw is at least 1";
    applier->ActiveEffects(target->node(), std::vector{Effect("Burn", 5)});
    ASSERT_EQ(Effects().size(), 1u);
    Effects()[0]->timeAffect = 1;
    applier->ActiveEffects(target->node(), std::vector{Effect("Burn", 5), Effect("Slow", 5)});
    ASSERT_EQ(Effects().size(), 1u) << "refreshing Burn ends the call: Slow is not applied";
    EXPECT_FLOAT_EQ(Effects()[0]->timeAffect, 5);
}

TEST_F(BattleEffectTest, StacksGrowToTheLimitAndThenOnlyTheTimerRestarts) {
    auto* listener = target->node()->AddComponent<StackListener>();
    for (int i = 0; i < 5; ++i) applier->ActiveEffects(target->node(), std::vector{Effect("Poison", 3, 100, 3)});
    EXPECT_EQ(listener->stacks, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(Effects().size(), 1u);
    EXPECT_EQ(Effects()[0]->CurrentIncremental(), 3);
}

TEST_F(BattleEffectTest, DurationEndsTheEffectAndNegativeNeverDoes) {
    applier->ActiveEffects(target->node(), std::vector{Effect("Short", 0.5f), Effect("Forever", -1)});
    applier->ActiveEffects(target->node(), std::vector{Effect("Forever", -1)});
    scene.Step(60);
    ASSERT_EQ(Effects().size(), 1u);
    EXPECT_EQ(Effects()[0]->EffectName(), "Forever");
}

TEST_F(BattleEffectTest, AttackControllerAppliesToTargetAndCarrierAndLeavesWithoutEffects) {
    auto fight = std::make_shared<FightBattleEffectInfo>();
    fight->attackEffects = std::vector{Effect("Burn", 5)};
    fight->buffEffects = std::vector{Effect("Haste", 5)};
    auto* attack = static_cast<EffectAttackController*>(applier);
    attack->fightBattleEffect = fight;
    attack->MoreAttack(target->node(), RealDamge());
    ASSERT_EQ(Effects().size(), 1u);
    EXPECT_EQ(Effects()[0]->EffectName(), "Burn");
    ASSERT_NE(attack->node()->GetComponent<EffectBattleController>(), nullptr);
    EXPECT_EQ(attack->node()->GetComponent<EffectBattleController>()->EffectName(), "Haste");

    auto* empty = scene.world.CreateNode("Empty")->AddComponent<EffectAttackController>();
    empty->MoreAttack(target->node(), RealDamge());
    EXPECT_EQ(empty->node()->GetComponent<EffectAttackController>(), nullptr);
}

// The six arithmetic stats change in place and come back exactly; the rest of the record,
// its identity and the bar's current hit points stay.
TEST_F(BattleEffectTest, EntityEffectChangesSixStatsInPlaceAndUndoesExactlyItsChange) {
    const std::shared_ptr<EntityInfo> record = target->Info();
    record->armor = 10;
    record->dodge = 25;
    record->accuracy = 80;
    record->incomeBonus = 7;
    record->soundDie = "boom";
    target->hpController->SetCurrentHP(400);

    auto change = std::make_shared<EntityEffectInfo>();
    change->percent.HP = 50;
    change->effect.armor = 5;
    auto catalogue = Drovik::Pool::Get<BattleEffectCatalogue>();
    auto description = std::make_shared<EffectInfo>();
    description->battleEffects = std::vector{SubInfo{"EntityEffect", change}, SubInfo{"NoSuchEffect", {}}};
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

    record->armor += 100;  // another effect's change in between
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
    for (const Case& c : {Case{150, 110}, Case{50, 10}}) {
        auto* more = scene.world.CreateNode("More")->AddComponent<MoreDamageEffect>();
        auto info = std::make_shared<MoreDamgeEffectInfo>();
        info->physicDamage.percent = c.percent;
        info->physicDamage.damage = 10;
        more->SetInfo(info);
        RealDamge hit;
        hit.physicDamage = 100;
        EXPECT_EQ(more->EffectDamage(hit), Drovik::BigInteger(0)) << "inactive adds nothing";
        more->ActiveEffect();
        EXPECT_EQ(more->EffectDamage(hit), Drovik::BigInteger(c.expected)) << c.percent;
    }
}

TEST_F(BattleEffectTest, DamageOverTimeWaitsForItsDamageThenHitsOnItsDelay) {
    auto* dot = target->node()->AddComponent<TakeDamageEffect>();
    auto info = std::make_shared<TakeDamageEffectInfo>();
    info->timeDelayTakeDamage = 0;
    info->percentDamage.pureDamage = 50;
    dot->SetInfo(info);
    dot->ActiveEffect();
    scene.Step(3);
    EXPECT_EQ(target->hpController->CurrentHP(), Drovik::BigInteger(1000)) << "no damage handed yet";
    RealDamge handed;
    handed.pureDamage = 20;
    dot->SetRealDamage(handed);
    scene.Step(3);
    EXPECT_EQ(target->hpController->CurrentHP(), Drovik::BigInteger(970)) << "10 on every frame at delay 0";
}

TEST_F(BattleEffectTest, AWrongRecordTypeIsLoggedAndTheSubEffectLeaves) {
    IEffectBattle* added = AddNamedComponent<IEffectBattle>(*target->node(), "EntityEffect");
    ASSERT_NE(added, nullptr);
    added->SetInfo(std::make_shared<KnockBackEffectInfo>());
    added->ActiveEffect();
    EXPECT_EQ(target->node()->GetComponent<EntityEffect>(), nullptr);
    EXPECT_EQ(target->Info()->HP, Drovik::BigInteger(1000));
    EXPECT_TRUE(Logged("Invalid effect info"));
}

}  // namespace

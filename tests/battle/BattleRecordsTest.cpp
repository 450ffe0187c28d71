/*
 * Pins down the arithmetic and copying rules of the plain battle records, with no scene or frames
 * involved. Two things vary between record types and are easy to break: what division by zero
 * returns, and whether a result shares its damage object with the source or owns a new one.
 * Integer amounts follow whole-number rules, while rates and other fractional fields keep their
 * exact value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "battle/Damage.h"
#include "battle/EntityInfo.h"
#include "battle/FightInfo.h"
#include "battle/RealDamge.h"
#include "battle/ShootInfo.h"
#include "battle/WholePart.h"

using Drovik::BigInteger;

TEST(BattleRecords, DamageDividesAmountsByTheWholePartAndCritValuesExactly) {
    Damage d;
    d.critRate = 10;
    d.critDamage = 150;
    d.physicDamage = 101;
    d.magicDamage = 7;
    d.pureDamage = -9;
    // Amounts are divided by 2, the whole part of 2.5, so 101 gives 50 and 7 gives 3. Crit values
    // use 2.5 itself: 10 gives 4 and 150 gives 60.
    const Damage half = d / 2.5f;
    EXPECT_EQ(half.physicDamage, 50);
    EXPECT_EQ(half.magicDamage, 3);
    EXPECT_EQ(half.pureDamage, -4) << "truncation toward zero";
    EXPECT_FLOAT_EQ(half.critRate, 4);
    EXPECT_FLOAT_EQ(half.critDamage, 60);

    // For Damage, dividing by zero yields an empty record, unlike the attack and fight records
    // below, which come back unchanged.
    const Damage none = d / 0.0f;
    EXPECT_EQ(none.physicDamage, 0);
    EXPECT_EQ(none.critDamage, 0);

    // 101 + 101 - 50 = 152 for the amount, and 10 + 10 - 4 = 16 for the crit rate.
    const Damage sum = d + d - half;
    EXPECT_EQ(sum.physicDamage, 152);
    EXPECT_FLOAT_EQ(sum.critRate, 16);
}

TEST(BattleRecords, AnAttackRecordCopiesItsDamageAndDropsOwnerAndHooksWhenCombined) {
    auto damage = std::make_shared<Damage>();
    damage->physicDamage = 40;
    damage->critRate = 25;
    // The attack gets its own copy of the amounts, so tripling 40 to 120 for one hit leaves the
    // reusable damage at 40.
    auto real = damage->realDamage();
    real->physicDamage *= 3;
    EXPECT_EQ(damage->physicDamage, 40) << "a change to the attack never reaches its damage";
    EXPECT_EQ(real->critRate, 25);
    EXPECT_FALSE(real->isMiss);

    // Set so that the two kinds of result can be told apart: a real division or sum starts with a
    // cleared flag, and only division by zero keeps it.
    real->isMiss = true;
    const RealDamge same = *real / 0;
    EXPECT_EQ(same.physicDamage, 120);
    EXPECT_TRUE(same.isMiss) << "÷ 0 gives the record back unchanged";
    const RealDamge third = *real / 3;
    EXPECT_EQ(third.physicDamage, 40);
    EXPECT_FALSE(third.isMiss);
    const RealDamge sum = *real + third;
    EXPECT_EQ(sum.physicDamage, 160);
    EXPECT_FALSE(sum.isMiss);
}

TEST(BattleRecords, EntityRecordsCombineOnlyTheirDefensiveFieldsAndHitPoints) {
    EntityInfo a;
    a.dodge = 10;
    a.accuracy = 50;
    a.armor = 3;
    a.HP = 100;
    a.hpRecovery = 9;
    a.incomeBonus = 20;
    const EntityInfo sum = a + a;
    // Dodge and income bonus drop to 0 in the sum instead of doubling to 20 and 40.
    EXPECT_EQ(sum.dodge, 0);
    EXPECT_EQ(sum.accuracy, 100);
    EXPECT_EQ(sum.incomeBonus, 0);
    EXPECT_EQ(sum.armor, 6);
    EXPECT_EQ(sum.HP, 200);
    EXPECT_EQ((a - a).HP, 0);
    EXPECT_EQ((a * a).hpRecovery, 81);

    const EntityInfo half = a / 2;
    EXPECT_EQ(half.HP, 50);
    // Recovery is a whole number, so 9 / 2 gives 4, while armour keeps its fraction.
    EXPECT_EQ(half.hpRecovery, 4);
    EXPECT_FLOAT_EQ(half.armor, 1.5f);
    EXPECT_EQ((a / 0).HP, 0) << "a default record";
    EXPECT_EQ((a / 0).accuracy, 100);
}

TEST(BattleRecords, FightRecordsDivideTargetsByWholePartsAndKeepThemselvesAtZero) {
    FightInfo f;
    f.numTarget = 5;
    f.attackSpeed = 1.5f;
    f.damage->physicDamage = 300;
    // Five targets over 3 leave 1, and the result gets its own damage object, so changing it
    // cannot reach the source.
    const FightInfo third = f / 3;
    EXPECT_EQ(third.numTarget, 1);
    EXPECT_EQ(third.damage->physicDamage, 100);
    EXPECT_FLOAT_EQ(third.attackSpeed, 0.5f);
    EXPECT_NE(third.damage, f.damage);

    const FightInfo same = f / 0;
    EXPECT_EQ(same.damage, f.damage) << "÷ 0 gives the record itself";
    EXPECT_EQ(same.numTarget, 5);

    f.splashInfo = std::make_shared<FightInfo>();
    const FightInfo sum = f + f;
    EXPECT_EQ(sum.numTarget, 10);
    EXPECT_EQ(sum.damage->physicDamage, 600);
    EXPECT_EQ(sum.splashInfo, nullptr) << "splash is not carried";

    FightInfo target;
    target.soundAtk = {"boom"};
    // Copies from f into the argument, not the other way round. The damage pointer is shared
    // afterwards, and the target keeps its own sounds.
    f.Copy(target);
    EXPECT_EQ(target.damage, f.damage) << "the same damage object";
    EXPECT_EQ(target.numTarget, 5);
    EXPECT_EQ(target.soundAtk.size(), 1u);
}

TEST(BattleRecords, ShooterRecordsShareTheRightObjects) {
    ShootInfo table;
    table.numTarget = 4;
    table.attackSpeed = 9;
    table.typeBullet = "Fire";
    table.angleShoot = 30;
    table.bulletInfo->speed = 12;
    // Target count and attack speed start at 1 and 0 despite the 4 and 9 in the template. The
    // bullet record is shared, so a later change to it shows in both.
    const auto own = ShootInfo::FromTemplate(table);
    EXPECT_EQ(own->numTarget, 1) << "whatever the template holds";
    EXPECT_EQ(own->attackSpeed, 0);
    EXPECT_EQ(own->bulletInfo, table.bulletInfo) << "shared with the template";
    EXPECT_EQ(own->typeBullet, "Fire");
    EXPECT_EQ(own->angleShoot, 30);

    FightInfo fighter;
    fighter.numTarget = 3;
    fighter.maxAttackRange = 8;
    // Built from a fighter, the shooter shares the fighter's damage object but has a bullet record
    // with default values.
    const ShootInfo shooter(fighter);
    EXPECT_EQ(shooter.damage, fighter.damage);
    EXPECT_EQ(shooter.numTarget, 3);
    EXPECT_EQ(shooter.maxAttackRange, 8);
    EXPECT_EQ(shooter.bulletInfo->speed, 4);
    EXPECT_EQ(shooter.bulletInfo->timeDestroy, 1);
}

TEST(BattleRecords, WholePartsTruncateAndSaturate) {
    EXPECT_EQ(WholePart(150.9f), 150);
    EXPECT_EQ(WholePart(-1.9f), -1);
    // Converting a float outside the int32 range with a plain cast is undefined in C++, so values
    // beyond either end are clamped, and NaN becomes 0.
    EXPECT_EQ(WholePart(1e20f), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(WholePart(-1e20f), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(WholePart(std::nanf("")), 0);
}

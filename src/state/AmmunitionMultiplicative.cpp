/*
 * Derives the equipped ammunition's factors from two sources. Attack and hit points come from the
 * table row for the item's grade and level, while the other factors come from sub-stat sums by
 * attribute.
 */
#include "state/AmmunitionMultiplicative.h"

#include <memory>
#include <string>

#include "core/NumberHelper.h"
#include "modes/AmmunitionItem.h"
#include "modes/TapDamgeConfig.h"
#include "modes/TapDamgeSaveData.h"
#include "state/AmmunitionSubStatSum.h"
#include "state/ContributorTables.h"

namespace Drovik {

namespace {

// The member pointer picks the text column to parse; a cell of "25" gives 25 + 100 = 125.
BigInteger EquipEffect(std::string AmmunitionLevel::*effect) {
    const std::shared_ptr<AmmunitionItem> item = _BaseBehaviour::TapData()->AmmunitionEquipped();
    // Leaves before the table lookup, so an empty slot never asks for a row.
    if (item->type == AmmunitionType::None) return 100;
    const TapDamgeConfig* table = ContributorTables::Ammunition();
    // The table reports a grade without level rows itself.
    const AmmunitionLevel* row = table ? table->GetAmmunitionEquipData(item->grade, item->level) : nullptr;
    // A missing table or row gives the same neutral 100 as an empty slot.
    return row ? NumberHelper::ToBigInt(row->*effect) + 100 : BigInteger(100);
}

}  // namespace

BigInteger AmmunitionMultiplicative::GetBonusDamgeAgainistBoss() const {
    // No 100 is added here: this is a share of a bonus, so a zero sum adds nothing.
    return BigInteger(AmmunitionSubStatSum::Sum(AmmunitionAttribute::BossDmg));
}

BigInteger AmmunitionMultiplicative::GetAtkMultiplyValue() const { return EquipEffect(&AmmunitionLevel::equipEffectAtk); }

BigInteger AmmunitionMultiplicative::GetHpMultiplyValue() const { return EquipEffect(&AmmunitionLevel::equipEffectHp); }

float AmmunitionMultiplicative::GetIncomeMultiplyValue() const {
    // Stays a float, so fractions survive: a sum of 7.5 gives 107.5.
    return 100.0f + AmmunitionSubStatSum::Sum(AmmunitionAttribute::SilverObtain);
}

float AmmunitionMultiplicative::GetAttackSpeedMultiplyValue() const {
    return 100.0f + AmmunitionSubStatSum::Sum(AmmunitionAttribute::Aspd);
}

}  // namespace Drovik

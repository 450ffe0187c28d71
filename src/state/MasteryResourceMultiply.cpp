/*
 * Two of the answers are percentage factors starting from 100, while the battle time is an amount
 * to add, so it starts from 0 and must not get the 100.
 */
#include "state/MasteryResourceMultiply.h"

#include "state/MasteryBonusSum.h"

namespace Drovik {

int32_t MasteryResourceMultiply::GetExpPerCrystalMultiplyValue() const {
    return 100 + MasteryBonusSum::SumInt(MasteryType::AdmiralExpBonus);
}

BigInteger MasteryResourceMultiply::GetOfflineRewardMultiplyValue() const {
    return MasteryBonusSum::SumBig(MasteryType::OfflineSilverBonus) + 100;
}

int32_t MasteryResourceMultiply::GetBattleTimeLimitAddValue() const {
    return MasteryBonusSum::SumInt(MasteryType::BossLimitTimeBonus);
}

}  // namespace Drovik

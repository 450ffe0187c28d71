#include "state/MasteryResourceMultiply.h"

#include "state/MasteryBonusSum.h"

namespace Drovik {

int32_t MasteryResourceMultiply::GetExpPerCrystalMultiplyValue() {
    return 100 + MasteryBonusSum::SumInt(MasteryType::AdmiralExpBonus);
}

BigInteger MasteryResourceMultiply::GetOfflineRewardMultiplyValue() {
    return MasteryBonusSum::SumBig(MasteryType::OfflineSilverBonus) + 100;
}

int32_t MasteryResourceMultiply::GetBattleTimeLimitAddValue() {
    return MasteryBonusSum::SumInt(MasteryType::BossLimitTimeBonus);
}

}  // namespace Drovik

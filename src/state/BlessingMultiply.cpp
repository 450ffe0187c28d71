/*
 * Adds a blessing's boost to a base of 100, so a blessing that is not running leaves its factor at
 * exactly 100. The getters differ in the blessing they ask `Boost` for, which reads the battle
 * record afresh on each call.
 */
#include "state/BlessingMultiply.h"

#include <memory>
#include <string>

#include "features/blessing/BlessingConfig.h"
#include "state/BattleSaveData.h"
#include "state/ContributorTables.h"
#include "state/MissingRowLog.h"

namespace Drovik {

namespace {

/// The running blessing's boost; 0 while it does not run.
int32_t Boost(BlessingType type) {
    std::shared_ptr<BattleSaveData> record = _BaseBehaviour::BattleData();
    std::shared_ptr<BlessingActiveData> state = record->GetActiveBlessingActiveData(type);
    // Comes before the table look-up, so a missing row is reported only for a blessing that runs.
    if (!state || !state->isActive) return 0;
    const BlessingConfig* table = ContributorTables::Blessings();
    if (!table) return 0;
    const int32_t level = record->GetLevelBlessing(type);
    if (const BlessData* row = table->GetBlessingData(level, type)) return row->blessing;
    MissingRowLog::Report("BlessingMultiply: blessing " + std::to_string(static_cast<int32_t>(type)) +
                          " has no row for level " + std::to_string(level) + "; it adds nothing");
    return 0;
}

}  // namespace

// A row boost of 50 gives 150.
BigInteger BlessingMultiply::GetAtkMultiplyValue() const { return BigInteger(Boost(BlessingType::PremiumAmmo)) + 100; }

float BlessingMultiply::GetIncomeMultiplyValue() const {
    return 100.0f + static_cast<float>(Boost(BlessingType::MilitaryFunding));
}

float BlessingMultiply::GetAttackSpeedMultiplyValue() const {
    return 100.0f + static_cast<float>(Boost(BlessingType::FastReload));
}

}  // namespace Drovik

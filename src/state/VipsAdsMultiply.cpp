/*
 * Reads the saved ads-VIP level at each call and turns one column of its row into a percent
 * factor.
 */
#include "state/VipsAdsMultiply.h"

#include "state/BattleSaveData.h"
#include "state/ContributorTables.h"
#include "state/VipAdsConfig.h"

namespace Drovik {

namespace {

// The member pointer picks the column: an `atk` of 300 answers 400. Without a table the answer is
// the neutral 100.
BigInteger Percent(int32_t VipAdsData::*field) {
    const VipAdsConfig* table = ContributorTables::VipAds();
    if (!table) return 100;
    return BigInteger(table->GetAdsVipData(_BaseBehaviour::BattleData()->adsVipSave.level).*field) + 100;
}

}  // namespace

BigInteger VipsAdsMultiply::GetAtkMultiplyValue() const { return Percent(&VipAdsData::atk); }

BigInteger VipsAdsMultiply::GetHpMultiplyValue() const { return Percent(&VipAdsData::hp); }

}  // namespace Drovik

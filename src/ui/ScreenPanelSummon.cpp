#include "ui/ScreenPanelSummon.h"

#include "core/Pool.h"
#include "features/shop/ShopSaveData.h"
#include "features/shop/ShopSummonConfig.h"
#include "features/shop/SummonAircraft.h"
#include "features/shop/SummonAmmunition.h"
#include "features/shop/SummonGear.h"
#include "modes/TapDamgeConfig.h"
#include "modes/TapDamgeSaveData.h"
#include "state/GameConfig.h"

static_assert(Drovik::TapDamgeConfig::UNREACHABLE_EXP == Drovik::ShopSummonConfig::UNREACHABLE_EXP,
              "the blocks read one value as \"no next level\"");

namespace Drovik {

void ScreenPanelSummon::UpdateUI() {
    ++refreshCount;
    const auto config = Config();
    const ShopSaveData& shop = *Pool::Get<ShopSaveData>();
    auto nextExp = [&config](int32_t level) {
        return config && config->shopSummonConfig ? config->shopSummonConfig->GetSummonExpDataByLevel(level + 1)
                                                  : ShopSummonConfig::UNREACHABLE_EXP;
    };
    if (SummonGear* gear = summonGear.get())
        gear->UpdateUI(shop.gearSummonLvl, shop.gearSummonExp, nextExp(shop.gearSummonLvl));
    if (SummonAircraft* aircraft = summonAircraft.get())
        aircraft->UpdateUI(shop.aircraftSummonLvl, shop.aircraftSummonExp, nextExp(shop.aircraftSummonLvl));
    if (SummonAmmunition* ammunition = summonAmmunition.get()) {
        const TapDamgeSaveData& tap = *TapData();
        const int32_t need = config && config->tapDamgeConfig
                                 ? config->tapDamgeConfig->GetSummonExp(tap.AmmunitionSummonLevel)
                                 : TapDamgeConfig::UNREACHABLE_EXP;
        ammunition->UpdateUI(tap.AmmunitionSummonLevel, static_cast<int32_t>(tap.currentAmmunitionSummonExp), need);
    }
}

}  // namespace Drovik

#include "features/shop/ShopController.h"

#include <string>

#include "core/Pool.h"
#include "core/RandomUtils.h"
#include "engine/Log.h"
#include "features/FeatureRecord.h"
#include "features/equipment/GearConfig.h"
#include "features/shop/ShopSummonConfig.h"
#include "state/BattleSaveData.h"
#include "state/GameConfig.h"

namespace Drovik {

void ShopController::BehaviourAwake() {
    m_ShopSaveData = FeatureRecord::Load<ShopSaveData>(std::string(SHOP_DATA_SECRET));
}

std::shared_ptr<ShopSaveData> ShopController::shopSaveData() const {
    return m_ShopSaveData ? m_ShopSaveData : Pool::Get<ShopSaveData>();
}

std::vector<ItemSummonData> ShopController::GetRandomGear(int32_t quantity) {
    std::vector<ItemSummonData> result;
    if (quantity <= 0) return result;
    const auto config = Pool::Get<GameConfig>();
    const auto& summon = config->shopSummonConfig;
    const auto gear = config->dataConfig ? config->dataConfig->gearConfig : nullptr;
    if (!summon || !gear) {
        engine::Log::Error("ShopController: no summon or gear table; nothing summoned");
        return result;
    }
    const std::vector<int32_t> grades = summon->GetRandomListIndex(quantity, shopSaveData()->gearSummonLvl);
    const auto battle = Pool::Get<BattleSaveData>();
    static const std::vector<GearType> TYPES{GearType::Armor, GearType::Weapon};
    result.reserve(grades.size());
    for (int32_t gradeIndex : grades) {
        const GearType type = RandomUtils::Sample(TYPES);
        const Grade grade = static_cast<Grade>(gradeIndex);
        const auto candidates =
            type == GearType::Weapon ? gear->GetWeaponInfoByRarity(grade) : gear->GetArmorInfoByRarity(grade);
        if (candidates.empty()) {
            engine::Log::Warning("ShopController: no " + std::string(type == GearType::Weapon ? "weapon" : "armor") +
                                 " of grade " + std::to_string(gradeIndex) + "; the item is skipped");
            continue;
        }
        const int32_t id = RandomUtils::Sample(candidates)->id;
        if (type == GearType::Weapon) battle->AddWeaponItem(id, 1);
        else battle->AddArmorItem(id, 1);
        result.push_back({id, type, SummonType::Gear});
    }
    return result;
}

}  // namespace Drovik

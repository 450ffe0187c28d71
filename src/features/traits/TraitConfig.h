#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "features/equipment/MissingIdLog.h"
#include "features/traits/SynergyData.h"
#include "features/traits/SynergySpriteData.h"
#include "features/traits/TraitData.h"
#include "features/traits/TraitSave.h"
#include "features/traits/TraitSpriteData.h"

namespace Drovik {

class RandomPro;

/// The trait ranks with their weights and stat options, and the synergy families with their
/// thresholds.
class TraitConfig : public BaseConfig {
public:
    /// One row per rank.
    std::vector<TraitData> traitData;
    /// One row per synergy family.
    std::vector<SynergyData> synergyData;
    std::vector<TraitSpriteData> traitSpriteDatas;
    std::vector<SynergySpriteData> synergySpriteDatas;

    /// Rolls `quantity` new, unlocked cards with a generator of its own: the rank by the rows'
    /// weights, then one of that rank's options and one synergy family, each uniformly. Empty
    /// (logged) when the table has no ranks or no families; a rank without options is skipped.
    std::vector<std::shared_ptr<TraitSave>> GetListTrait(int32_t quantity) const;
    /// The same with the caller's generator.
    std::vector<std::shared_ptr<TraitSave>> GetListTrait(int32_t quantity, RandomPro& random) const;
    /// The first option of that type in the first row of that rank; nullptr when none.
    const TraitBonus* GetTraitBonus(TraitRank rank, TraitType type) const;
    /// The thresholds of the first row of that family; nullptr when the table lacks it.
    const std::vector<SynergyBonus>* GetListSynergyBonus(SynergyType type) const;
    /// The last threshold, in list order, whose `count` is at most `level`; nullptr when none
    /// applies, or (logged once) when the table lacks the family.
    const SynergyBonus* GetSynergyBonus(SynergyType type, int32_t level) const;
    /// The rank's badge name; empty when none.
    std::string GetTraitSpriteRank(TraitRank rank) const;
    /// The family's icon row; nullptr when none.
    const SynergySpriteData* GetSynerySprite(SynergyType type) const;

    DROVIK_JSON_DECLARE(TraitConfig)  // members listed in features/traits/TraitsJson.cpp

private:
    MissingIdLog m_missingFamily{"TraitConfig"};
};

}  // namespace Drovik

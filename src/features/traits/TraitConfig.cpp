#include "features/traits/TraitConfig.h"

namespace Drovik {

const TraitBonus* TraitConfig::GetTraitBonus(TraitRank rank, TraitType type) const {
    for (const TraitData& row : traitData) {
        if (row.rank != rank) continue;
        for (const TraitBonus& option : row.bonus)
            if (option.type == type) return &option;
        return nullptr;
    }
    return nullptr;
}

const std::vector<SynergyBonus>* TraitConfig::GetListSynergyBonus(SynergyType type) const {
    for (const SynergyData& row : synergyData)
        if (row.type == type) return &row.listSynergy;
    return nullptr;
}

const SynergyBonus* TraitConfig::GetSynergyBonus(SynergyType type, int32_t level) const {
    const std::vector<SynergyBonus>* thresholds = GetListSynergyBonus(type);
    if (!thresholds) {
        m_missingFamily.Report("synergy family", static_cast<int32_t>(type));
        return nullptr;
    }
    const SynergyBonus* active = nullptr;
    for (const SynergyBonus& row : *thresholds)
        if (row.count <= level) active = &row;
    return active;
}

std::string TraitConfig::GetTraitSpriteRank(TraitRank rank) const {
    for (const TraitSpriteData& row : traitSpriteDatas)
        if (row.rank == rank) return row.rankSpr;
    return {};
}

const SynergySpriteData* TraitConfig::GetSynerySprite(SynergyType type) const {
    for (const SynergySpriteData& row : synergySpriteDatas)
        if (row.type == type) return &row;
    return nullptr;
}

}  // namespace Drovik

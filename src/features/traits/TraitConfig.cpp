/*
 * Draws random trait cards from the rank table and answers lookups in the trait and synergy
 * tables. A draw picks a rank by weight, then an option and a family uniformly, and copies the
 * values into a new card. The lookups are linear scans that return the first matching row, mostly
 * as pointers into this config's own vectors, which stay valid only while those vectors are
 * unchanged.
 */
#include "features/traits/TraitConfig.h"

#include "core/RandomPro.h"
#include "engine/Log.h"

namespace Drovik {

std::vector<std::shared_ptr<TraitSave>> TraitConfig::GetListTrait(int32_t quantity) const {
    RandomPro random;
    return GetListTrait(quantity, random);
}

std::vector<std::shared_ptr<TraitSave>> TraitConfig::GetListTrait(int32_t quantity, RandomPro& random) const {
    std::vector<std::shared_ptr<TraitSave>> cards;
    if (traitData.empty() || synergyData.empty()) {
        engine::Log::Warning("TraitConfig: no ranks or no synergy families; no trait card is drawn");
        return cards;
    }
    std::vector<float> weights;
    weights.reserve(traitData.size());
    // Weights keep the order of `traitData`, because the index drawn from them is used directly as
    // a row index. With two rows weighing 1 and 3, the second comes up about three times in four.
    for (const TraitData& row : traitData) weights.push_back(row.chance);
    for (int32_t i = 0; i < quantity; ++i) {
        const TraitData& row = traitData[static_cast<size_t>(random.WeightRandom(weights))];
        if (row.bonus.empty()) {
            m_missingFamily.Report("stat option for the rank", static_cast<int32_t>(row.rank));
            // The skipped draw is not repeated, so the result can be shorter than `quantity`.
            // Callers that need every card must check the size, as RollTrait does.
            continue;
        }
        const TraitBonus& option = row.bonus[static_cast<size_t>(random.Range(0, static_cast<int32_t>(row.bonus.size())))];
        const SynergyData& family =
            synergyData[static_cast<size_t>(random.Range(0, static_cast<int32_t>(synergyData.size())))];
        // The card holds copies of the table's values, and `isLock` keeps its default of false.
        auto card = std::make_shared<TraitSave>();
        card->rank = row.rank;
        card->type = option.type;
        card->bonus = option.bonus;
        card->synergy = family.type;
        cards.push_back(std::move(card));
    }
    return cards;
}

const TraitBonus* TraitConfig::GetTraitBonus(TraitRank rank, TraitType type) const {
    for (const TraitData& row : traitData) {
        if (row.rank != rank) continue;
        for (const TraitBonus& option : row.bonus)
            if (option.type == type) return &option;
        // The search ends at the first row of the rank, even when a later row of the same rank has
        // the option.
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
    // Later matches replace earlier ones, so the thresholds must be in ascending order of count.
    // With counts 2 and 4, level 3 gives the first row, level 4 the second and level 1 none.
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

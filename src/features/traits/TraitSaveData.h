#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/BigInteger.h"
#include "core/IData.h"
#include "core/JsonFieldsFwd.h"
#include "features/traits/SynergyType.h"
#include "features/traits/TraitSave.h"

namespace Drovik {

/// The trait record, stored under "TRAIT_SAVE_DATA".
class TraitSaveData : public IData {
public:
    /// The trait cards in slot order: none until the first roll, then five.
    std::vector<std::shared_ptr<TraitSave>> listTrait;
    /// Trait points owned.
    BigInteger point;
    bool isCompleteTraitTutorial = false;

    static constexpr int32_t CARD_COUNT = 5;
    /// Adds a signed number of trait points and raises "CURRENCY_CHANGE".
    void AddPoint(int32_t amount);
    /// The family's synergy level: how many cards carry it.
    int32_t GetLevelSynergy(SynergyType type) const;
    /// How many cards a roll draws: 5 less the locked cards (5 before the first roll).
    int32_t GetNumberRollTrait() const;
    /// The roll's price: 30 - 5 x `GetNumberRollTrait()`, 5 points with no lock and 5 more per lock.
    int32_t GetPriceRollTrait() const;
    /// The points cover the price and a card is unlocked, or none was rolled yet.
    bool IsCanRollTrait() const;
    /// The first roll's cards are appended in order; later, each new card in turn takes the
    /// next place whose card is not locked.
    void SaveNewTrait(const std::vector<std::shared_ptr<TraitSave>>& list);

    DROVIK_JSON_DECLARE(TraitSaveData)  // members listed in features/traits/TraitsJson.cpp
};

}  // namespace Drovik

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
    /// Adds a signed number of trait points and raises "CURRENCY_CHANGE".
    void AddPoint(int32_t amount);
    bool isCompleteTraitTutorial = false;

    /// The family's synergy level: how many cards carry it.
    int32_t GetLevelSynergy(SynergyType type) const;

    DROVIK_JSON_DECLARE(TraitSaveData)  // members listed in features/traits/TraitsJson.cpp
};

}  // namespace Drovik

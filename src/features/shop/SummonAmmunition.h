#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "features/shop/SummonUI.h"

namespace engine {
class Node;
}

namespace Drovik {

/// The ammunition block: one summon for 10 spheres, ten for 100, and one a day by rewarded
/// advertisement; locked below game level 27 and covered while the inventory is full. The
/// tap controller performs the summons.
class SummonAmmunition : public SummonUI {
public:
    static constexpr int32_t UNLOCK_LEVEL = 27;
    /// The highest summon level the block shows.
    static constexpr int32_t SHOWN_MAX_LEVEL = 10;
    static constexpr int32_t SMALL_PRICE = 10;
    static constexpr int32_t LARGE_PRICE = 100;
    static constexpr int32_t LARGE_QUANTITY = 10;

    /// Shown while the feature is locked.
    engine::Ref<engine::Node> lockObj;
    /// Shown while the ammunition inventory is full.
    engine::Ref<engine::Node> fullObj;

    void UpdateUI(int32_t level, int32_t curExp, int32_t maxExp) override;

protected:
    /// The tutorial's step, a free summon while the tutorial runs, then one paid summon when the
    /// spheres allow.
    void OnSumX11() override;
    void OnSumX35() override;
    void OnSumFree() override;
};

}  // namespace Drovik

#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/IGroup.h"
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class Node;
}

namespace Drovik {

/// A burst of coins that spread about a start point, then fly one after another to an end
/// point, in game time. The coins are made once from `coinPrefab` and reused.
class EffectCoinGroup : public _BaseBehaviour, public IGroup {
public:
    /// The coin's template.
    std::string coinPrefab;
    float spawnRadius = 0.8f;
    float timeFly = 0.5f;
    engine::Ref<engine::Node> coinMoveFromT;
    engine::Ref<engine::Node> coinMoveToT;
    /// Runs with the amount when the coins arrive.
    std::function<void(int32_t)> actionAddGold;

    /// "EffectCoin" and the object's instance id.
    std::string TWEEN_ID() const;
    void LocateGroup() override;
    /// From `coinMoveFromT` to `coinMoveToT`.
    void ShowEffect(int32_t addNumber, int32_t coinNumber);
    void ShowEffect(int32_t addNumber, int32_t coinNumber, engine::Vector3 posFrom, engine::Vector3 posTo);
    /// Ten coins, adding nothing.
    void ShowTest() { ShowEffect(0, TEST_COINS); }
    const std::vector<engine::Ref<engine::Node>>& coins() const { return m_ListCoin; }

    static constexpr int32_t TEST_COINS = 10;
    static constexpr float SPREAD_SHARE = 0.3f;
    static constexpr float COIN_GAP = 0.02f;

private:
    std::vector<engine::Ref<engine::Node>> m_ListCoin;
};

}  // namespace Drovik

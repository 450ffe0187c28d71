#pragma once
#include <utility>

#include "services/events/Level.h"

namespace Drovik {

/// A rewarded advertisement paid its reward at `pos`; also says whether no-ads was bought.
class CountRewardAds : public Level {
public:
    explicit CountRewardAds(std::string position = "") : pos(std::move(position)) {}
    std::string pos;
    std::string Name() const override { return "count_reward_ads"; }
    Params GetParams() const override;
};

}  // namespace Drovik

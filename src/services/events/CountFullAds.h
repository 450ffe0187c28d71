#pragma once
#include <utility>

#include "services/events/Level.h"

namespace Drovik {

/// An interstitial was shown at `pos` ("Win", "Lose", "Card").
class CountFullAds : public Level {
public:
    explicit CountFullAds(std::string position = "") : pos(std::move(position)) {}
    std::string pos;
    std::string Name() const override { return "count_full_ads"; }
    Params GetParams() const override;
};

}  // namespace Drovik

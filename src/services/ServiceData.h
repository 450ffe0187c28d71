#pragma once
#include "core/IData.h"
#include "core/JsonFields.h"

namespace Drovik {

/// The services' own persistent state, stored encrypted under "ServiceData" by the services
/// hub and shared through `Pool`. Grows with the services (revenue, milestones).
class ServiceData : public IData {
public:
    /// Interstitials and the banner are off (no-ads pack bought).
    bool isNoAds = false;
    /// Rewarded advertisements are skipped and their reward granted at once.
    bool isNoAdsReward = false;
    /// When no rewarded advertisement is ready, an interstitial stands in.
    bool isInterFallbackForReward = false;

    DROVIK_JSON_FIELDS(ServiceData, isNoAds, isNoAdsReward, isInterFallbackForReward)
};

}  // namespace Drovik

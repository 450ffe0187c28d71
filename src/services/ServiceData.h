#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IData.h"
#include "core/JsonFieldsFwd.h"
#include "services/AdsEnum.h"
#include "services/AnalyticEvent.h"
#include "services/RevAdType.h"
#include "services/RevMilestone.h"
#include "services/TimeCheckType.h"

namespace Drovik {

class AdjustAnalyticEventConfig;

/// The services' own persistent state, stored encrypted under "ServiceData" by the services
/// hub and shared through `Pool`: the no-ads flags, the time-check mode, the advertisement
/// revenue so far and where each revenue milestone last fired.
class ServiceData : public IData {
public:
    using PushEventAction = std::function<void(const std::string&, float, const AnalyticEvent::Params&)>;

    /// Interstitials and the banner are off (no-ads pack bought).
    bool isNoAds = false;
    /// Rewarded advertisements are skipped and their reward granted at once.
    bool isNoAdsReward = false;
    /// When no rewarded advertisement is ready, an interstitial stands in.
    bool isInterFallbackForReward = false;
    TimeCheckType timeCheckType = TimeCheckType::AllOffline;
    float revTotalAd = 0;
    float revInterAd = 0;
    float revRewardAd = 0;
    float revBannerAd = 0;
    float revInterNReward = 0;
    // Per advertisement-count milestone (its number as text), the bucket's revenue when it
    // last fired.
    std::map<std::string, float> dictMilestoneInter;
    std::map<std::string, float> dictMilestoneReward;
    std::map<std::string, float> dictMilestoneBanner;
    std::map<std::string, float> dictMilestoneRewardNInter;
    /// `revTotalAd` at the last purchase-value report.
    float lastRevFBPurchase = 0;
    /// Per revenue-milestone step (as text), the total when it last fired.
    std::map<std::string, float> dictMilestoneCentRev;
    /// Rebuilt at every start.
    std::vector<RevMilestone> ListRevMilestones;

    /// Extra parameters per event name; not saved.
    std::map<std::string, std::function<AnalyticEvent::Params()>> dictCustomParams;

    ServiceData();

    void Init(std::shared_ptr<const AdjustAnalyticEventConfig> config, PushEventAction pushEventAction);
    void InitRevMilestone(std::shared_ptr<const AdjustAnalyticEventConfig> config);
    /// Books one paid impression and fires the milestones it crossed.
    void OnAdRevenue(AdsEnum adType, float revenue);
    float GetRevAd(RevAdType adType) const;
    std::map<std::string, float>& GetDictMilestoneAd(RevAdType adType);
    float GetValueToSumRevAd(RevAdType adType, int32_t milestone);
    void SetValueToSumRevAd(RevAdType adType, int32_t milestone);
    static const char* GetPrefixEvent(RevAdType adType);
    float GetRevFBPurchaseValueToSum();
    void SetDictEventParam(const std::string& eventName, std::function<AnalyticEvent::Params()> funcParams);

    static std::string Key(int32_t milestone) { return std::to_string(milestone); }
    static std::string Key(float step);

    DROVIK_JSON_DECLARE(ServiceData)  // members listed in services/ServicesJson.cpp

private:
    PushEventAction m_PushEventAction;
    std::vector<RevMilestone> m_ListSetup;
};

}  // namespace Drovik

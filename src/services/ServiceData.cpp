/*
 * Books advertisement revenue and works out how much of it each report has yet to cover.
 * OnAdRevenue adds an impression to the total and its buckets, then lets each revenue milestone
 * compare itself with the total and pushes an event for those reached. Milestones by advertisement
 * count use the same idea through a get and set pair driven by the caller. Init must run on the
 * loaded record, since thresholds are derived from the saved marks.
 */
#include "services/ServiceData.h"

#include <charconv>

#include "engine/Log.h"
#include "services/AdjustAnalyticEventConfig.h"

namespace Drovik {

ServiceData::ServiceData()
    : m_ListSetup{{"rev_all_ad_1_cent", 0.01f},
                  {"rev_all_ad_5_cent", 0.05f},
                  {"rev_all_ad_10_cent", 0.1f},
                  {"rev_all_ad_50_cent", 0.5f},
                  {"rev_all_ad_100_cent", 1.0f}} {}

std::string ServiceData::Key(float step) {
    char buffer[32];
    // The shortest text that reads back as the same float, so 0.01f gives "0.01" where
    // std::to_string gives "0.010000". These texts are keys in the saved map; another format would
    // lose the marks already stored.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, step);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(step);
}

void ServiceData::Init(std::shared_ptr<const AdjustAnalyticEventConfig> config, PushEventAction pushEventAction) {
    InitRevMilestone(std::move(config));
    m_PushEventAction = std::move(pushEventAction);
}

void ServiceData::InitRevMilestone(std::shared_ptr<const AdjustAnalyticEventConfig> config) {
    // A copy, because InitRev changes each milestone's threshold and neither the catalogue nor the
    // built-in list should be altered.
    std::vector<RevMilestone> list = config ? config->GetListRevAllAdCentMilestone() : m_ListSetup;
    ListRevMilestones.clear();
    for (RevMilestone& milestone : list) {
        if (!(milestone.step > 0)) {
            engine::Log::Warning("Revenue milestone " + milestone.eventName + " has a step of " +
                                 std::to_string(milestone.step) + "; it is skipped");
            continue;
        }
        // A known step keeps its saved mark and a new one starts at 0. With a step of 0.5 and a
        // mark of 1.2 the next threshold becomes 1.5.
        auto [it, added] = dictMilestoneCentRev.try_emplace(Key(milestone.step), 0.0f);
        milestone.InitRev(it->second);
        ListRevMilestones.push_back(milestone);
    }
}

void ServiceData::OnAdRevenue(AdsEnum adType, float revenue) {
    revTotalAd += revenue;
    switch (adType) {
        case AdsEnum::BANNER_TOP:
        case AdsEnum::BANNER_BOTTOM:
            revBannerAd += revenue;
            engine::Log::Info("Rev Banner:" + std::to_string(revBannerAd));
            break;
        case AdsEnum::INTERSTITIAL:
            revInterAd += revenue;
            revInterNReward += revenue;
            engine::Log::Info("Rev Inter:" + std::to_string(revInterAd));
            engine::Log::Info("Rev Reward & Inter:" + std::to_string(revInterNReward));
            break;
        case AdsEnum::REWARD:
            revRewardAd += revenue;
            revInterNReward += revenue;
            engine::Log::Info("Rev Reward:" + std::to_string(revRewardAd));
            engine::Log::Info("Rev Reward & Inter:" + std::to_string(revInterNReward));
            break;
    }
    engine::Log::Info("Total Rev:" + std::to_string(revTotalAd));
    for (RevMilestone& milestone : ListRevMilestones) {
        if (!milestone.IsEnoughRev(revTotalAd)) continue;
        float& last = dictMilestoneCentRev[Key(milestone.step)];
        // The gain must be taken before the mark moves. With a step of 0.5, a mark of 0.5 and a
        // total now at 1.7, one event with 1.2 goes out and the next threshold is 2.0.
        const float value = milestone.RaiseRev(revTotalAd, last);
        last = revTotalAd;
        if (m_PushEventAction) m_PushEventAction(milestone.eventName, value, {});
    }
}

float ServiceData::GetRevAd(RevAdType adType) const {
    switch (adType) {
        case RevAdType::INTER: return revInterAd;
        case RevAdType::REWARD: return revRewardAd;
        case RevAdType::INTER_N_REWARD: return revInterNReward;
        default: return revBannerAd;
    }
}

std::map<std::string, float>& ServiceData::GetDictMilestoneAd(RevAdType adType) {
    switch (adType) {
        case RevAdType::REWARD: return dictMilestoneReward;
        case RevAdType::INTER: return dictMilestoneInter;
        case RevAdType::INTER_N_REWARD: return dictMilestoneRewardNInter;
        default: return dictMilestoneBanner;
    }
}

float ServiceData::GetValueToSumRevAd(RevAdType adType, int32_t milestone) {
    // An unseen milestone starts at 0, so its first report covers the bucket's whole revenue. The
    // mark stays put until SetValueToSumRevAd is called after the report.
    auto [it, added] = GetDictMilestoneAd(adType).try_emplace(Key(milestone), 0.0f);
    return GetRevAd(adType) - it->second;
}

void ServiceData::SetValueToSumRevAd(RevAdType adType, int32_t milestone) {
    GetDictMilestoneAd(adType)[Key(milestone)] = GetRevAd(adType);
}

const char* ServiceData::GetPrefixEvent(RevAdType adType) {
    switch (adType) {
        case RevAdType::INTER: return "rev_inter_";
        case RevAdType::REWARD: return "rev_reward_";
        case RevAdType::INTER_N_REWARD: return "rev_inter_n_reward_";
        default: return "rev_banner_";
    }
}

float ServiceData::GetRevFBPurchaseValueToSum() {
    engine::Log::Info("Last Rev For Purchase:" + std::to_string(lastRevFBPurchase));
    const float valueToSum = revTotalAd - lastRevFBPurchase;
    // Reading the value also moves the mark: a second call without new revenue returns 0.
    lastRevFBPurchase = revTotalAd;
    engine::Log::Info("Value to sum purchase:" + std::to_string(valueToSum));
    return valueToSum;
}

void ServiceData::SetDictEventParam(const std::string& eventName, std::function<AnalyticEvent::Params()> funcParams) {
    // An empty function is not stored, so an earlier entry stays and whoever looks one up can call
    // it without a test.
    if (!funcParams) return;
    dictCustomParams[eventName] = std::move(funcParams);
}

}  // namespace Drovik

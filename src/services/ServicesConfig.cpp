/*
 * Answers questions about the loaded configuration that need a choice or a fallback. Platform and
 * version decide which A/B tests are active and listed, while the waterfall and remote-key getters
 * complete their lists on first use and so change the object. The selection lists are passed on
 * from the event catalogue, or are empty without one.
 */
#include "services/ServicesConfig.h"

#include <algorithm>
#include <cctype>

namespace Drovik {
namespace {
std::string Lower(std::string text) {
    // std::tolower is undefined for negative values, which a plain char can hold, hence the cast.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

const ServicesConfig::VersionConfig& ServicesConfig::GetPlatformVersion(const std::string& platformName) const {
    // Any name other than "ios" in any letter case, an empty one included, selects Android.
    return Lower(platformName) == "ios" ? versionIOS : versionAndroid;
}

void ServicesConfig::SetActiveAbByVersion() {
    if (!isVersionByPlatform) return;
    const std::string& active = GetPlatformVersion().abTest;
    // A version naming no listed test switches them all off.
    for (auto& test : abTestConfigs)
        if (test) test->IsActive = test->KeyName == active;
}

std::vector<std::shared_ptr<ABTestConfig>> ServicesConfig::GetListAbTestConfig() const {
    std::vector<std::shared_ptr<ABTestConfig>> list;
    for (const auto& test : abTestConfigs)
        if (test && (!isVersionByPlatform || test->IsPlatform(platform))) list.push_back(test);
    return list;
}

const std::vector<std::shared_ptr<EcpmAdConfig>>& ServicesConfig::GetEcpmAdsWaterfall() {
    // Once filled, the cache hides later changes to EcpmAds.
    if (!EcpmAdsWaterfall.empty()) return EcpmAdsWaterfall;
    std::stable_sort(EcpmAds.begin(), EcpmAds.end(), [](const auto& a, const auto& b) {
        // Null entries count as 0, and the stable sort keeps configured order among equals.
        return (a ? a->Ecpm : 0) > (b ? b->Ecpm : 0);
    });
    EcpmAdsWaterfall = EcpmAds;
    return EcpmAdsWaterfall;
}

const std::vector<std::shared_ptr<RemoteConfigData>>& ServicesConfig::GetRemoteConfigs() {
    if (remoteCustomEventFirebase &&
        std::find(remoteConfigs.begin(), remoteConfigs.end(), remoteCustomEventFirebase) == remoteConfigs.end())
        remoteConfigs.push_back(remoteCustomEventFirebase);
    return remoteConfigs;
}

std::vector<int32_t> ServicesConfig::GetListPlayLevel() const {
    return adjustEventConfig ? adjustEventConfig->GetListPlayLevel() : std::vector<int32_t>{};
}
std::vector<int32_t> ServicesConfig::GetListPlayLevelFirstTime() const {
    return adjustEventConfig ? adjustEventConfig->GetListPlayLevelFirstTime() : std::vector<int32_t>{};
}
std::vector<int32_t> ServicesConfig::GetListInter() const {
    return adjustEventConfig ? adjustEventConfig->GetListInter() : std::vector<int32_t>{};
}
std::vector<int32_t> ServicesConfig::GetListReward() const {
    return adjustEventConfig ? adjustEventConfig->GetListReward() : std::vector<int32_t>{};
}

}  // namespace Drovik

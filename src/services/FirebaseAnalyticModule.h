#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "services/AnalyticEventCache.h"
#include "services/BaseAnalyticModule.h"
#include "services/ISetUpSdkService.h"
#include "services/sdk/IAnalyticsSdk.h"

namespace Drovik {

/// The event analytics service's sink: holds events and properties until the service is up,
/// drops the catalogue's excluded names, sends unique events once per install.
class FirebaseAnalyticModule : public BaseAnalyticModule {
public:
    FirebaseAnalyticModule(std::shared_ptr<ISetUpSdkService> firebaseSdk, std::shared_ptr<IAnalyticsSdk> sdk,
                           std::vector<std::string> listIgnoredEvent)
        : m_FirebaseSDK(std::move(firebaseSdk)), m_Sdk(std::move(sdk)), m_ListIgnoredEvent(std::move(listIgnoredEvent)) {}

    void PushEvent(const std::string& eventName, float value, const AnalyticEvent::Params& param) override;
    void PushCachedEvents() override;
    void SetUserProperty(const std::string& name, const std::string& property) override;
    size_t cachedCount() const { return m_ListCachedEvents.size(); }

    /// The name as the service takes it: spaces and "-" become "_".
    static std::string ServiceName(const std::string& eventName);

private:
    bool IsReady() const { return m_FirebaseSDK && m_FirebaseSDK->IsReady(); }
    bool HasFailed() const { return !m_FirebaseSDK || m_FirebaseSDK->IsFailed(); }
    bool IsIgnored(const std::string& eventName) const;

    std::shared_ptr<ISetUpSdkService> m_FirebaseSDK;
    std::shared_ptr<IAnalyticsSdk> m_Sdk;
    std::vector<std::string> m_ListIgnoredEvent;
    AnalyticEventCache m_ListCachedEvents{"FirebaseAnalyticModule", MAX_CACHED_EVENTS};
    OrderedMap<std::string, std::string> m_CacheSetProperty;
};

}  // namespace Drovik

#pragma once
#include <memory>
#include <string>

#include "services/AnalyticEventCache.h"
#include "services/BaseAnalyticModule.h"
#include "services/ISetUpSdkService.h"
#include "services/sdk/ISocialSdk.h"

namespace Drovik {

/// The social network's sink: holds events until its SDK is initialized.
class FBAnalyticEvent : public BaseAnalyticModule {
public:
    /// `setUp` tells when the start failed for good (then nothing is held).
    FBAnalyticEvent(std::shared_ptr<ISocialSdk> sdk, std::shared_ptr<ISetUpSdkService> setUp)
        : m_Sdk(std::move(sdk)), m_SetUp(std::move(setUp)) {}

    void PushEvent(const std::string& eventName, float value, const AnalyticEvent::Params& param) override;
    void PushCachedEvents() override;
    void SetUserProperty(const std::string&, const std::string&) override {}
    size_t cachedCount() const { return m_ListCachedEvents.size(); }

private:
    bool IsReady() const { return m_Sdk && m_Sdk->IsInitialized(); }
    bool HasFailed() const { return !m_Sdk || (m_SetUp && m_SetUp->IsFailed()); }

    std::shared_ptr<ISocialSdk> m_Sdk;
    std::shared_ptr<ISetUpSdkService> m_SetUp;
    AnalyticEventCache m_ListCachedEvents{"FBAnalyticEvent", MAX_CACHED_EVENTS};
};

}  // namespace Drovik

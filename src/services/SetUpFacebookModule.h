#pragma once
#include <functional>
#include <memory>

#include "services/ISetUpSdkService.h"
#include "services/sdk/ISocialSdk.h"

namespace Drovik {

/// Starts the social network's SDK.
class SetUpFacebookModule : public ISetUpSdkService {
public:
    explicit SetUpFacebookModule(std::shared_ptr<ISocialSdk> sdk) : m_Sdk(std::move(sdk)) {}
    void Init(std::function<void(bool)> callback) override;
    bool IsReady() const override { return m_Sdk && m_Sdk->IsInitialized(); }
    bool IsFailed() const override { return *m_Failed; }

private:
    std::shared_ptr<ISocialSdk> m_Sdk;
    std::shared_ptr<bool> m_Failed = std::make_shared<bool>(false);
};

}  // namespace Drovik

#pragma once
#include <functional>
#include <memory>

#include "services/ISetUpSdkService.h"
#include "services/sdk/ISocialSdk.h"

namespace Drovik {

/// Starts the social network's SDK. A failed start goes back to not started, so a later `Init`
/// may try again; one made while it starts is refused and the first callback hears the end.
class SetUpFacebookModule : public ISetUpSdkService {
public:
    explicit SetUpFacebookModule(std::shared_ptr<ISocialSdk> sdk) : m_Sdk(std::move(sdk)) {}
    void Init(std::function<void(bool)> callback) override;
    SdkState GetState() const override { return m_Shared->state; }
    bool IsReady() const override { return m_Sdk && m_Sdk->IsInitialized(); }
    bool IsFailed() const override { return m_Shared->failed; }

private:
    struct Shared {
        SdkState state = SdkState::NotInit;
        bool failed = false;
    };
    std::shared_ptr<ISocialSdk> m_Sdk;
    std::shared_ptr<Shared> m_Shared = std::make_shared<Shared>();
};

}  // namespace Drovik

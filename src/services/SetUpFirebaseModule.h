#pragma once
#include <functional>
#include <memory>
#include <string>

#include "services/ISetUpSdkService.h"
#include "services/sdk/IAnalyticsSdk.h"

namespace Drovik {

/// Starts the event analytics service once. A start ends for good, in success or failure; a
/// later `Init` hears that end at once, and one made while it starts replaces the callback
/// that will hear it.
class SetUpFirebaseModule : public ISetUpSdkService {
public:
    explicit SetUpFirebaseModule(std::shared_ptr<IAnalyticsSdk> sdk) : m_Sdk(std::move(sdk)) {}
    void Init(std::function<void(bool)> callback) override;
    SdkState GetState() const override { return m_Shared->state; }
    bool IsReady() const override { return m_Shared->state == SdkState::Initialized; }

private:
    // Shared with the SDK's answer, which may come after the module is gone.
    struct Shared {
        SdkState state = SdkState::NotInit;
        std::function<void(bool)> callback;
    };
    std::shared_ptr<IAnalyticsSdk> m_Sdk;
    std::shared_ptr<Shared> m_Shared = std::make_shared<Shared>();
};

}  // namespace Drovik

#pragma once
#include <functional>
#include <memory>

#include "services/ISetUpSdkService.h"
#include "services/sdk/IAnalyticsSdk.h"

namespace Drovik {

/// Starts the event analytics service.
class SetUpFirebaseModule : public ISetUpSdkService {
public:
    explicit SetUpFirebaseModule(std::shared_ptr<IAnalyticsSdk> sdk) : m_Sdk(std::move(sdk)) {}
    void Init(std::function<void(bool)> callback) override;
    bool IsReady() const override { return *m_State == State::Ready; }
    bool IsFailed() const override { return *m_State == State::Failed; }

private:
    enum class State { Starting, Ready, Failed };
    std::shared_ptr<IAnalyticsSdk> m_Sdk;
    std::shared_ptr<State> m_State = std::make_shared<State>(State::Starting);
};

}  // namespace Drovik

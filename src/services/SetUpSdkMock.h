#pragma once
#include "services/ISetUpSdkService.h"

namespace Drovik {

/// The placeholder set-up, holding a slot until the real module is made: it has failed.
class SetUpSdkMock : public ISetUpSdkService {
public:
    void Init(std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }
    SdkState GetState() const override { return SdkState::FailInit; }
    bool IsReady() const override { return false; }
};

}  // namespace Drovik

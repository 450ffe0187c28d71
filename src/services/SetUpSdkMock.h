#pragma once
#include "services/ISetUpSdkService.h"

namespace Drovik {

/// The placeholder set-up: never ready, never answers.
class SetUpSdkMock : public ISetUpSdkService {
public:
    void Init(std::function<void(bool)>) override {}
    bool IsReady() const override { return false; }
};

}  // namespace Drovik

#pragma once
#include "battle/BaseCondition.h"
#include "battle/CountDownInfo.h"

/// Holds once its countdown has run out; a reset starts it again.
class CountDownCondition : public BaseCondition<CountDownInfo> {
public:
    float countDown = 0;

    void SetInfo(const std::any& data) override;
    void ResetCondition() override;

protected:
    void Update() override;
};

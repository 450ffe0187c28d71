#pragma once
#include <cstdint>
#include <string>

#include "core/BigInteger.h"
#include "features/reward/RewardType.h"
#include "ui/BasePopup.h"

namespace Drovik {

/// The expedition reward: shown when an expedition is won, granted only when claimed.
class PopupReward : public BasePopup {
public:
    RewardType type = RewardType::Gem;
    BigInteger amount;
    /// "Current record <color=#4ADEFF>Lv." and the record level.
    std::string txtRecord;

    /// Shows the reward with the record line of the running expedition (the base siege's
    /// level minus one, the last level it completed).
    void SetData(RewardType rewardType, const BigInteger& rewardAmount);
    /// Grants the reward once, then hides.
    void OnClickClaim();

private:
    bool m_isClaimed = true;
};

}  // namespace Drovik

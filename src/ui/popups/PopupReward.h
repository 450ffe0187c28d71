#pragma once
#include <cstdint>
#include <string>

#include "core/BigInteger.h"
#include "features/reward/RewardType.h"
#include "ui/BasePopup.h"

namespace engine {
class Text;
}

namespace Drovik {

class UiKit;

/// The expedition reward: shown when an expedition is won, granted only when claimed.
class PopupReward : public BasePopup {
public:
    RewardType type = RewardType::Gem;
    BigInteger amount;
    /// "Current record <color=#4ADEFF>Lv." and the record level.
    std::string txtRecord;
    /// The labels `SetData` writes the amount and the record into; each may be absent.
    engine::Ref<engine::Text> labelAmount;
    engine::Ref<engine::Text> labelRecord;

    /// The popup frame with the amount, the record line and the claim button, hidden. It has no
    /// close button: the reward is only left by claiming it.
    static engine::Ref<PopupReward> Build(UiKit& kit, engine::Node& parent);

    /// Shows the reward with the record line of the running expedition (the base siege's
    /// level minus one, the last level it completed).
    void SetData(RewardType rewardType, const BigInteger& rewardAmount);
    /// Grants the reward once, then hides.
    void OnClickClaim();

private:
    bool m_isClaimed = true;
};

}  // namespace Drovik

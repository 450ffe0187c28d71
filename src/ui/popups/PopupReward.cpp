#include "ui/popups/PopupReward.h"

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/Log.h"
#include "features/traits/TraitSaveData.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "modes/WaveController.h"
#include "state/BattleSaveData.h"
#include "state/PlayerSecret.h"

namespace Drovik {

void PopupReward::SetData(RewardType rewardType, const BigInteger& rewardAmount) {
    type = rewardType;
    amount = rewardAmount;
    m_isClaimed = false;
    int32_t record = 0;
    if (WaveController* waves = Wave()) {
        record = waves->expeditionLevel;
        if (waves->expeditionMode == WaveController::EXPEDITION_SIEGE) record -= 1;
    }
    txtRecord = "Current record <color=#4ADEFF>Lv." + std::to_string(record);
    Show();
}

void PopupReward::OnClickClaim() {
    // A second press while the popup fades out must not pay twice.
    if (!m_isClaimed) {
        m_isClaimed = true;
        switch (type) {
            case RewardType::Gem: PlayerData()->AddGem(amount); break;
            case RewardType::Crystal: BattleData()->AddCrystal(amount); break;
            case RewardType::TraitPoint:
                Pool::Get<TraitSaveData>()->point += amount;
                EventController::RaiseEvent(EventName::CURRENCY_CHANGE);
                break;
            case RewardType::Shell: accessoriesData()->AddShell(amount); break;
            default: engine::Log::Error("PopupReward: no expedition pays this reward"); break;
        }
        EventController::RaiseEvent(EventName::GAMEPLAY_TUTORIAL_UPDATE, EventParam(this, true));
        EventController::RaiseEvent(EventName::SOUND_GEM);
    }
    Hide();
}

}  // namespace Drovik

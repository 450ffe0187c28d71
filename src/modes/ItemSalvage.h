#pragma once
#include <cstdint>
#include <string>

#include "core/_BaseBehaviour.h"
#include "engine/Vector3.h"
#include "features/reward/RewardType.h"
#include "modes/ItemSalvageType.h"
#include "modes/SalvageItemData.h"

namespace Drovik {

class SalvageConfig;

/// A collectible of the salvage mode, tagged "ItemSalvage": it bobs at its slot until a tool
/// catches it and pays its reward when the tool brings it in.
class ItemSalvage : public _BaseBehaviour {
public:
    static constexpr float BOB_HEIGHT = 0.1f;

    /// Set on the template.
    int32_t id = 0;
    ItemSalvageType type = ItemSalvageType::Trash;
    /// The reward amount, drawn afresh on every set-up.
    float value = 0;
    RewardType rewardType = RewardType::Gem;
    SalvageItemData data;
    bool isCatched = false;
    /// Where it rests and bobs.
    engine::Vector3 m_Pos;
    /// Its bob tween's identifier; `LoadData` makes it unique to this object.
    std::string TWEEN_IDLE_ITEM_SALVAGE = "TWEEN_IDLE_ITEM_SALVAGE";
    /// Its slot in the level's layout while in play; −1 once collected. Kept here because a
    /// tool holding the item is its parent meanwhile.
    int32_t slotIndex = -1;

    /// Takes its row, draws its reward amount, rests where it stands and starts to bob. An id
    /// without a row keeps the defaults (logged).
    void LoadData();
    /// The endless bob: 0.1 up and back, each way 1 to 1.4 s (drawn once).
    virtual void Idle();
    void KillAllTween();
    /// Stops the bob and sends the object back to its pool.
    void OnDestroyMe();
    /// The group's table.
    static std::shared_ptr<const SalvageConfig> config();
};

}  // namespace Drovik

#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/IEventAwake.h"
#include "core/IEventStart.h"
#include "engine/Ref.h"
#include "features/FeatureController.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "features/accessories/AccessoriesType.h"
#include "features/accessories/BaseAccessories.h"

namespace Drovik {

class AccessoriesConfig;

/// Owns the accessories record and the live effects of the equipped accessories: draws new
/// accessories, equips, upgrades and re-applies them, and answers the red-dot questions.
class AccessoriesController : public FeatureController<AccessoriesController>,
                              public IEventAwake,
                              public IEventStart {
public:
    static constexpr const char* ACCESSORIES_SAVE_DATA = "ACCESSORIES_SAVE_DATA";
    static constexpr int32_t MAX_LEVEL_ACCESSORIES = 400;
    /// The buy red dot stops here, one purchase before the last.
    static constexpr int32_t LAST_DOTTED_PURCHASE = 27;
    static constexpr int32_t KIND_COUNT = 7;

    std::shared_ptr<AccessoriesSaveData> saveData;
    /// The live effects indexed by kind; empty where the slot is empty or its accessory has no
    /// template. Clones under this controller's object.
    std::vector<engine::Ref<BaseAccessories>> accessories;
#if defined(TIDEWAR_DEV_TOOLS)
    /// Editor values for `TestEquip`.
    int32_t id = 0;
    AccessoriesType slot = AccessoriesType::Gem;
    void TestEquip() { EquipAccessory(id, slot); }
#endif

    /// Loads, publishes and registers the record for autosave.
    void BehaviourAwake() override;
    /// Fills the empty slots once, checks the saved ones and clones the equipped effects.
    void BehaviourStart() override;

    /// One effect object per equipped slot, without `Equip`: the effect fields come back
    /// from the record as stored.
    void LoadAccessories();
    /// Draws and adds one accessory not owned yet and answers its id; only kinds with an
    /// accessory left take part (uniformly when their weights are all 0). -1, and nothing
    /// added, when every accessory is owned. Neither charges nor counts the purchase.
    int32_t UnlockAccessories();
    /// Puts the accessory into the slot: the old effect is undone and destroyed first, then
    /// the new one is cloned and applied.
    void EquipAccessory(int32_t id, AccessoriesType type);
    /// Undoes and destroys the slot's effect object; the slot keeps its id.
    void UnEquipAccessory(AccessoriesType type);
    /// One level up, then every effect re-reads its level.
    void UpgradeAccessories(int32_t id);
    /// `Equip` again on every live effect, in slot order: levels and aircraft are re-read.
    void ReloadAccessoriesEffect();

    bool IsHaveShellToBuy() const;
    bool IsHaveShellToUpgrade(int32_t id) const;
    bool IsHaveShellToUpgrade() const;
    bool IsHaveUnEquipSlot() const;
    bool IsUnEquipSlot(AccessoriesType type) const;

    /// The live effect of a slot, or nullptr.
    BaseAccessories* GetEffect(AccessoriesType type) const;

private:
    static const AccessoriesConfig* Table();
    /// Empties a saved slot whose id the table lacks, is not owned or is of another kind; true
    /// when it emptied any.
    bool CheckSlots();
    /// After a slot was emptied: the stored effect fields keep only what the loaded effects
    /// wrote, so the emptied slot adds nothing.
    void KeepLoadedEffects();
    BaseAccessories* Clone(int32_t id);
};

}  // namespace Drovik

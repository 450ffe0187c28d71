#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/IGroup.h"
#include "core/_BaseBehaviour.h"
#include "engine/Camera.h"
#include "engine/Ref.h"
#include "features/research/SalvageToolType.h"
#include "modes/MineState.h"

namespace engine {
class Node;
}

namespace Drovik {

class BigInteger;
class ItemSalvage;
class ItemSalvagePattern;
class Miner;
class MinerSoundController;
class SalvageConfig;
class SalvageLevelSaveData;

/// The salvage mode's scene group: the launchers and their shared tool state, the layouts and
/// item templates, and the level in play with its saved form in the research record.
class GamePlaySalvage : public _BaseBehaviour, public IGroup {
public:
    /// The launcher in use; one of `ListTool`.
    engine::Ref<Miner> miner;
    engine::Ref<MinerSoundController> AudioController;
    SalvageToolType salvageToolType = SalvageToolType::Hook;
    /// Shared by every tool, so one shot runs at a time.
    MineState mineState = MineState::Idle;
    /// Its orthographic bounds are the playing field.
    engine::Ref<engine::Camera> mainCamera;
    /// The launchers, in the order Hook, Nest, Vacuum.
    std::vector<engine::Ref<Miner>> ListTool;
    /// The layouts; a level's pattern is an index into this list.
    std::vector<engine::Ref<ItemSalvagePattern>> salvagePattern;
    engine::Ref<ItemSalvagePattern> currentSalvagePattern;
    /// Item template names, one per item id (the id is the template's `ItemSalvage::id`).
    std::vector<std::string> listItemSalvage;
    /// The items of the level still in play, and those collected in it.
    std::vector<engine::Ref<ItemSalvage>> m_listItemSalvage;
    std::vector<engine::Ref<ItemSalvage>> m_listItemSalvageGot;
    /// Taken from the configuration registry when the scene leaves it empty.
    std::shared_ptr<const SalvageConfig> salvageConfig;
    /// Set by the tutorial while it waits for the launcher to point at a treasure.
    bool isTutorial = false;
    /// Template of the currency pop (icon, plus sign, amount).
    std::string currencyAnim;

    void LocateGroup() override;

    /// Treasures collected in this level.
    int32_t treasureGot() const;
    /// Treasures collected plus treasures still in play.
    int32_t treasureMax() const;

    /// Resets every launcher's tool and shows only the launcher of `salvageToolType` (any
    /// other value takes the first), which becomes `miner`.
    void ChangeSalvageTool();
    /// Puts every tool back on its launcher, Idle; a held item goes back to its slot without
    /// being delivered. Leaving the mode mid-shot runs this.
    void ResetTools();
    /// Builds the level from generators seeded with `level` and saves its layout.
    void CreateLevelSalvage(int32_t level);
    /// Rebuilds the saved level; a saved layout that does not fit the layouts, slots or item
    /// ids is logged and the level made again from its seed.
    void LoadLevelSalvage();
    /// Writes the items in play (with their slots) and the collected ones to the record.
    void UpdateSalvageLevelData();
    /// Fires the selected tool when its stock allows; without stock shows the notice.
    void StartShoot();
    /// Collects an item brought in by a tool: pays it once, and clears the level when it was
    /// the last treasure in play. An item no longer in play pays nothing.
    void RemoveItemSalvage(ItemSalvage* item);
    /// An item caught but not delivered goes back to its slot and bobs again; one already
    /// delivered just leaves the field.
    void ReleaseItem(ItemSalvage* item);
    /// No treasure is left in play.
    bool CheckWin() const;
    /// A currency pop under the group with `sprite` and "+" `amount`.
    void CurrencyEffect(const std::string& sprite, const BigInteger& amount);

protected:
    void Start() override;
    /// Touch to shoot, and the tutorial's aim check.
    void Update() override;

private:
    const SalvageConfig* Table();
    std::shared_ptr<SalvageLevelSaveData> SaveRow() const;
    void ClearItems();
    /// A new item of `id` at slot `slot` of the current layout; nullptr (logged) without a
    /// template for the id or such a slot.
    ItemSalvage* SpawnItem(int32_t id, int32_t slot);
    /// The first template whose item carries `id`; empty when none.
    std::string TemplateOf(int32_t id);
    /// Why a saved layout cannot be restored; empty when it can.
    std::string CheckSavedLayout(const SalvageLevelSaveData& data);

    /// Template name → its item id, learnt once per template.
    std::unordered_map<std::string, int32_t> m_templateIds;
};

}  // namespace Drovik

#pragma once
#include <string>

#include "core/IGroup.h"
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/Vector3.h"
#include "features/research/SalvageToolType.h"
#include "features/reward/RewardType.h"

namespace Drovik {

class BigInteger;
class PopupNotEnoughTool;
class PopupSalvageClear;

/// The salvage mode's HUD root: the tool buttons and counters, the exit, the salvage popups,
/// and the crediting of what the tools bring in.
class UIGroupSalvage : public _BaseBehaviour, public IGroup {
public:
    engine::Ref<PopupNotEnoughTool> popupNotEnoughTool;
    engine::Ref<PopupSalvageClear> popupSalvageClear;
    /// Tool counts ("count/limit" for the hook) and the treasure tracker ("got/max").
    engine::Ref<engine::Text> txtHook;
    engine::Ref<engine::Text> txtNest;
    engine::Ref<engine::Text> txtVacuum;
    engine::Ref<engine::Text> txtTreasure;
    /// The balances the salvage pays into.
    engine::Ref<engine::Text> txtGoldResearch;
    engine::Ref<engine::Text> txtCrystal;
    engine::Ref<engine::Text> txtGem;

    void LocateGroup() override;

    /// Credits one salvage reward and adds gems, research gold and crystals to the level's
    /// totals; kinds the salvage mode does not pay do nothing.
    void RewardCollect(RewardType type, const BigInteger& amount, engine::Vector3 position,
                       const std::string& icon = {});
    /// Refreshes the tool counts.
    void UpdateButton();
    /// Refreshes the treasure tracker, the tool counts and the balances.
    void UpdateUI();
    /// Gems, crystals and research gold, as suffix text.
    void UpdateCurrency();
    /// A tool button: ignored while a shot is under way; without stock the notice shows;
    /// otherwise the tool becomes the selected one.
    void SelectTool(SalvageToolType tool);
    /// The exit button: the tool is reset (a held item goes back undelivered), the scene
    /// returns to the battle at the day clock's game speed.
    void Exit();

protected:
    void Start() override { LocateGroup(); }
};

}  // namespace Drovik

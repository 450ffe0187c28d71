/*
 * Runs the salvage mode's HUD: it pays out what the tools bring in, writes the counters, selects
 * the tool and leaves the mode. A reward goes to its record first, then its icon and amount go to
 * the salvage group for the effect. The payout does not redraw the balances; that takes a separate
 * call to the currency refresh. The salvage group may be absent, and then gems, crystals and
 * research gold are still credited, but a tool reward is not, since its table comes from the
 * group.
 */
#include "ui/UIGroupSalvage.h"

#include <string>

#include "core/BigInteger.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/NumberHelper.h"
#include "core/Pool.h"
#include "core/RandomUtils.h"
#include "engine/Time.h"
#include "features/research/ResearchController.h"
#include "features/research/ResearchSaveData.h"
#include "features/shop/ShopController.h"
#include "modes/Game.h"
#include "modes/GameModeManager.h"
#include "modes/GamePlaySalvage.h"
#include "modes/SalvageConfig.h"
#include "state/BattleSaveData.h"
#include "state/DateTimeSaveData.h"
#include "state/PlayerSecret.h"
#include "ui/popups/PopupNotEnoughTool.h"

namespace Drovik {

void UIGroupSalvage::LocateGroup() { Pool::Set<UIGroupSalvage>(this); }

void UIGroupSalvage::RewardCollect(RewardType type, const BigInteger& amount, engine::Vector3, const std::string& icon) {
    Drovik::GamePlaySalvage* group = GamePlaySalvage();
    const auto record = ResearchData();
    // Dereferenced before the kind is looked at, so the record must hold level data for every
    // call.
    auto& level = *record->salvageLevelData;
    std::string shown = icon;
    BigInteger credited = amount;
    switch (type) {
        case RewardType::Gem:
            PlayerData()->AddGem(amount);
            level.totalGem += amount;
            break;
        case RewardType::Crystal:
            BattleData()->AddCrystal(amount);
            level.totalCrystal += amount;
            break;
        case RewardType::Tool: {
            const auto table = group ? group->salvageConfig : nullptr;
            // Without a table or rows there is nothing to draw from: no tool is stocked and no
            // effect plays.
            if (!table || table->toolReward.empty()) return;
            std::vector<float> weights;
            // One weight for each row, in the same order, because the drawn number is used as the
            // index into toolReward; leaving a row out would shift the pick.
            for (const ToolReward& row : table->toolReward) weights.push_back(row.rate);
            const ToolReward& row = table->toolReward[static_cast<size_t>(RandomUtils::WeightRandom(weights))];
            record->AddSalvageTool(row.tool, row.amount, false);
            // The drawn tool's sprite replaces the caller's icon, and a tool that is neither Hook
            // nor Nest gets the vacuum's.
            shown = row.tool == SalvageToolType::Hook   ? table->hookSpr
                    : row.tool == SalvageToolType::Nest ? table->nestSpr
                                                        : table->vacuumSpr;
            UpdateButton();
            break;
        }
        case RewardType::Gear:
            if (Drovik::ShopController* shop = ShopController()) shop->GetRandomGear(1);
            // One piece is asked for whatever `amount` says, so the number shown is fixed at 1.
            credited = 1;
            break;
        case RewardType::GoldResearch: {
            const Drovik::ResearchController* research = ResearchController();
            // The bonus is a percentage of the whole, 100 meaning unchanged, and the cast drops
            // its fraction. Multiplying comes before dividing: 50 gold at 112.5 is 50 * 112 / 100
            // = 56, while 50 / 100 first would give 0.
            const auto bonus = static_cast<int32_t>(research ? research->GetGoldResearchBonus() : 100.0f);
            credited = amount * bonus / 100;
            record->AddGold(credited);
            level.totalGold += credited;
            // The table's sprite is only a fallback for an empty icon.
            if (group && group->salvageConfig && shown.empty()) shown = group->salvageConfig->goldResearchSpr;
            break;
        }
        default:
            return;
    }
    if (group) group->CurrencyEffect(shown, credited);
}

void UIGroupSalvage::UpdateButton() {
    const auto record = ResearchData();
    auto count = [&](SalvageToolType tool) {
        const auto entry = record->GetSalvageToolCountData(tool);
        return entry ? entry->count : 0;
    };
    if (txtHook) {
        // The hook is read apart from the others because its text also needs the limit, as in
        // "3/10"; a tool without an entry shows 0.
        const auto hook = record->GetSalvageToolCountData(SalvageToolType::Hook);
        txtHook->text = hook ? std::to_string(hook->count) + "/" + std::to_string(hook->limit) : "0";
    }
    if (txtNest) txtNest->text = std::to_string(count(SalvageToolType::Nest));
    if (txtVacuum) txtVacuum->text = std::to_string(count(SalvageToolType::Vacuum));
}

void UIGroupSalvage::UpdateUI() {
    if (const Drovik::GamePlaySalvage* group = GamePlaySalvage(); group && txtTreasure)
        txtTreasure->text = std::to_string(group->treasureGot()) + "/" + std::to_string(group->treasureMax());
    UpdateButton();
    UpdateCurrency();
}

void UIGroupSalvage::UpdateCurrency() {
    if (txtGem) txtGem->text = NumberHelper::ToStringValue(PlayerData()->gem);
    if (txtCrystal) txtCrystal->text = NumberHelper::ToStringValue(BattleData()->cyrstal);
    if (txtGoldResearch) txtGoldResearch->text = NumberHelper::ToStringValue(ResearchData()->goldResearch);
}

void UIGroupSalvage::SelectTool(SalvageToolType tool) {
    Drovik::GamePlaySalvage* group = GamePlaySalvage();
    if (!group || group->mineState != MineState::Idle) return;
    // Tested before anything is written, so a refused press keeps the tool selected so far.
    if (!ResearchData()->GetButtonActive(tool)) {
        if (popupNotEnoughTool) popupNotEnoughTool->SetData(tool);
        return;
    }
    // Set first because ChangeSalvageTool takes no argument, so the choice must already be in the
    // group.
    group->salvageToolType = tool;
    group->ChangeSalvageTool();
    UpdateButton();
}

void UIGroupSalvage::Exit() {
    if (Drovik::GamePlaySalvage* group = GamePlaySalvage()) group->ResetTools();
    if (GameModeManager* modes = GameMode()) modes->SetNewMode(GamePlayMode::Main);
    engine::Time::SetTimeScale(TimeData()->gameCurrentSpeed, "UIGroupSalvage");
    // Raised last, when the mode change has been requested and the game speed is back.
    if (Game()->isInTutorial) EventController::RaiseEvent(EventName::GAMEPLAY_TUTORIAL_STEP_1);
}

}  // namespace Drovik

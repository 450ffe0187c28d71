/*
 * Runs the salvage level: builds its items from seeded draws or the saved record, fires the
 * selected launcher on a press, and turns a delivered item into a reward. Each placed item sits in
 * the in-play list and moves to the collected list when delivered; counts, the win check and the
 * saved layout are all derived from those two lists. Start only selects a launcher, so
 * CreateLevelSalvage or LoadLevelSalvage has to be called before there is anything to catch. Both
 * clear the previous level first.
 */
#include "modes/GamePlaySalvage.h"

#include <algorithm>
#include <set>
#include <string>

#include "core/BigInteger.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/InputUtils.h"
#include "core/Pool.h"
#include "core/RandomPro.h"
#include "core/RandomUtils.h"
#include "core/Tags.h"
#include "core/TemplateHelper.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "features/dailyquest/DailyQuestType.h"
#include "features/research/ResearchSaveData.h"
#include "features/research/SalvageLevelSaveData.h"
#include "modes/Game.h"
#include "modes/ItemSalvage.h"
#include "modes/ItemSalvagePattern.h"
#include "modes/Miner.h"
#include "modes/MinerSoundController.h"
#include "modes/SalvageConfig.h"
#include "modes/SalvageTool.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "ui/CurrencyAnim.h"
#include "ui/UIGroupSalvage.h"
#include "ui/popups/PopupNotEnoughTool.h"

namespace Drovik {

namespace {
// Length of the tutorial's aim ray. The ray starts one unit out from the launcher, so it reaches
// 11 units from it.
constexpr float TUTORIAL_AIM_DISTANCE = 10;

// Empty references are skipped, so they count neither as collected nor as left in play.
int32_t CountTreasures(const std::vector<engine::Ref<ItemSalvage>>& items) {
    return static_cast<int32_t>(std::count_if(items.begin(), items.end(), [](const engine::Ref<ItemSalvage>& item) {
        return item && item->type == ItemSalvageType::Treasure;
    }));
}
}  // namespace

void GamePlaySalvage::LocateGroup() { Pool::Set<GamePlaySalvage>(this); }

int32_t GamePlaySalvage::treasureGot() const { return CountTreasures(m_listItemSalvageGot); }

// Stays constant while a level is played, because RemoveItemSalvage moves an item from one list to
// the other: 1 collected and 2 in play give 3, and after the next treasure 2 and 1 still give 3.
int32_t GamePlaySalvage::treasureMax() const { return treasureGot() + CountTreasures(m_listItemSalvage); }

void GamePlaySalvage::Start() { ChangeSalvageTool(); }

// Never returns nullptr, so callers use the result unchecked. The table set on the object wins,
// then the one from the configuration.
const SalvageConfig* GamePlaySalvage::Table() {
    if (!salvageConfig) {
        const auto config = Config();
        if (config && config->dataConfig) salvageConfig = config->dataConfig->salvageConfig;
    }
    if (!salvageConfig) {
        engine::Log::Warning("the salvage table is missing; the salvage level holds no items");
        // The empty table is kept in the field, so the warning is logged once and later calls no
        // longer look at the configuration. The configuration therefore has to be loaded before
        // the first call.
        salvageConfig = std::make_shared<SalvageConfig>();
    }
    return salvageConfig.get();
}

// Creates the row on first use, so even this const method can change the research record. The
// returned pointer shares the record's own row: writing through it edits the record directly.
std::shared_ptr<SalvageLevelSaveData> GamePlaySalvage::SaveRow() const {
    auto record = ResearchData();
    if (!record->salvageLevelData) record->salvageLevelData = std::make_shared<SalvageLevelSaveData>();
    return record->salvageLevelData;
}

void GamePlaySalvage::ResetTools() {
    for (const auto& launcher : ListTool)
        if (launcher) launcher->OnDeactive();
    // Set after the loop, so the shared state ends as Idle whatever the launchers did to it while
    // being deactivated.
    mineState = MineState::Idle;
}

void GamePlaySalvage::ChangeSalvageTool() {
    ResetTools();
    for (const auto& launcher : ListTool)
        if (launcher) launcher->node()->SetActive(false);
    // Without launchers `miner` keeps its former value.
    if (ListTool.empty()) return;
    auto index = static_cast<size_t>(salvageToolType);
    // One test covers both ends: a negative tool value turns into a huge size_t and also falls
    // back to the first launcher.
    if (index >= ListTool.size()) index = 0;
    miner = ListTool[index];
    if (miner) miner->node()->SetActive(true);
}

void GamePlaySalvage::ClearItems() {
    // The list holds pointers, so the members themselves are emptied and not copies of them.
    for (auto* list : {&m_listItemSalvage, &m_listItemSalvageGot}) {
        for (const auto& item : *list)
            if (item) item->OnDestroyMe();
        list->clear();
    }
}

// Probes templates in list order and stops at the first match. If the first three carry ids 4, 7
// and 9, asking for 7 clones the first two once and leaves the third unprobed until some id needs
// it.
std::string GamePlaySalvage::TemplateOf(int32_t id) {
    for (const std::string& name : listItemSalvage) {
        auto known = m_templateIds.find(name);
        if (known == m_templateIds.end()) {
            // Templates are factories: the id is learnt from one instance, which goes back to
            // the pool for the level to use.
            int32_t templateId = -1;
            if (ItemSalvage* probe = TemplateHelper::Clone<ItemSalvage>(name)) {
                templateId = probe->id;
                TemplateHelper::Destroy(probe->node());
            }
            // A template that could not be cloned is remembered as -1, so it is not tried again on
            // every lookup.
            known = m_templateIds.emplace(name, templateId).first;
        }
        if (known->second == id) return name;
    }
    return {};
}

// The item comes back placed but not ready: the caller still activates it, calls LoadData and adds
// it to the in-play list, without which it cannot be collected or saved.
ItemSalvage* GamePlaySalvage::SpawnItem(int32_t id, int32_t slot) {
    const std::string name = TemplateOf(id);
    const auto slots = currentSalvagePattern ? currentSalvagePattern->listTrans() : std::vector<engine::Node*>{};
    if (name.empty() || slot < 0 || slot >= static_cast<int32_t>(slots.size())) {
        engine::Log::Warning("salvage item " + std::to_string(id) + " cannot be placed at slot " +
                             std::to_string(slot) + "; it is left out");
        return nullptr;
    }
    engine::Node* parent = slots[static_cast<size_t>(slot)];
    ItemSalvage* item = TemplateHelper::Clone<ItemSalvage>(name);
    if (!item) return nullptr;
    item->transform().SetParent(parent);
    item->transform().SetPosition(parent->transform().position());
    // ReleaseItem finds the way back through this index, and UpdateSalvageLevelData saves it.
    item->slotIndex = slot;
    return item;
}

void GamePlaySalvage::CreateLevelSalvage(int32_t level) {
    ClearItems();
    const SalvageConfig* table = Table();
    // The result is used as an index without a further check, so the upper bound must be
    // exclusive. With no layouts there is no pattern, the slot list stays empty and no item is
    // placed.
    const auto patternIndex = RandomPro(level).Range(0, static_cast<int32_t>(salvagePattern.size()));
    currentSalvagePattern = salvagePattern.empty() ? nullptr : salvagePattern[static_cast<size_t>(patternIndex)];

    const int32_t treasureCount = table->GetTreasureCount(level);
    const int32_t trashCount = table->GetTrashCount(level);
    const std::vector<SalvageItemData> items = table->GetListSalvageItemData(treasureCount, trashCount, level);

    const int32_t slotCount = currentSalvagePattern ? static_cast<int32_t>(currentSalvagePattern->listTrans().size()) : 0;
    std::vector<int32_t> slots;
    for (int32_t i = 0; i < slotCount; ++i) slots.push_back(i);
    // Shuffling a list of distinct indices gives each item its own slot. If 0, 1, 2, 3 becomes 2,
    // 0, 3, 1, the first item goes to slot 2 and the second to slot 0. CheckSavedLayout rejects a
    // save that breaks this rule.
    RandomUtils::ShuffleWithSeed(slots, level);
    if (items.size() > slots.size())
        engine::Log::Warning("salvage level " + std::to_string(level) + " has " + std::to_string(items.size()) +
                             " items for " + std::to_string(slots.size()) + " slots; the rest are left out");

    // Items are placed in table order, so a surplus is cut from the end: 12 items on 10 slots lose
    // the last two.
    for (size_t i = 0; i < items.size() && i < slots.size(); ++i) {
        ItemSalvage* item = SpawnItem(items[i].id, slots[i]);
        // A failed spawn leaves its slot empty; the following items keep the slots drawn for them.
        if (!item) continue;
        item->node()->SetActive(true);
        item->LoadData();
        m_listItemSalvage.emplace_back(item);
    }
    auto row = SaveRow();
    row->level = ResearchData()->salvageLevel;
    row->pattern = patternIndex;
    row->totalGem = 0;
    row->totalGold = 0;
    row->totalCrystal = 0;
    row->itemRemain.clear();
    row->itemGot.clear();
    // Runs after the placing loop because it saves the items and slot indices found in the lists.
    UpdateSalvageLevelData();
}

std::string GamePlaySalvage::CheckSavedLayout(const SalvageLevelSaveData& data) {
    // Checked first, since the slot count below indexes the layouts with this value.
    if (data.pattern < 0 || data.pattern >= static_cast<int32_t>(salvagePattern.size()) ||
        !salvagePattern[static_cast<size_t>(data.pattern)])
        return "pattern " + std::to_string(data.pattern) + " does not exist";
    const auto slotCount = static_cast<int32_t>(salvagePattern[static_cast<size_t>(data.pattern)]->listTrans().size());
    const SalvageConfig* table = Table();
    std::set<int32_t> used;
    for (const SalvageItemSaveData& entry : data.itemRemain) {
        if (entry.posIndex < 0 || entry.posIndex >= slotCount) return "slot " + std::to_string(entry.posIndex) + " does not exist";
        // insert reports false in `second` when the slot was already taken by an earlier entry.
        if (!used.insert(entry.posIndex).second) return "slot " + std::to_string(entry.posIndex) + " holds two items";
    }
    // Collected entries are checked for their id only; they are saved with slot -1 and need no
    // place.
    for (const auto* list : {&data.itemRemain, &data.itemGot})
        for (const SalvageItemSaveData& entry : *list)
            if (!table->GetSalvageItemData(entry.id) || TemplateOf(entry.id).empty())
                return "item " + std::to_string(entry.id) + " is unknown";
    return {};
}

void GamePlaySalvage::LoadLevelSalvage() {
    ClearItems();
    const auto row = SaveRow();
    if (const std::string fault = CheckSavedLayout(*row); !fault.empty()) {
        engine::Log::Warning("the saved salvage level " + std::to_string(row->level) + " is damaged (" + fault +
                             "); it is made again from its seed");
        // The level is passed by value, so rewriting the row during the rebuild does not disturb
        // the seed.
        CreateLevelSalvage(row->level);
        return;
    }
    // Needs no range check here, because CheckSavedLayout has already refused a missing pattern.
    currentSalvagePattern = salvagePattern[static_cast<size_t>(row->pattern)];
    for (const SalvageItemSaveData& entry : row->itemRemain) {
        ItemSalvage* item = SpawnItem(entry.id, entry.posIndex);
        if (!item) continue;
        // Items in play show whatever the template's own activation is.
        item->node()->SetActive(true);
        item->LoadData();
        m_listItemSalvage.emplace_back(item);
    }
    // Collected items are rebuilt hidden so that treasureGot and treasureMax give the same numbers
    // as before the reload.
    for (const SalvageItemSaveData& entry : row->itemGot) {
        ItemSalvage* item = TemplateHelper::Clone<ItemSalvage>(TemplateOf(entry.id));
        if (!item) continue;
        item->node()->SetActive(false);
        item->transform().SetParent(node());
        item->transform().SetPosition(transform().position());
        item->slotIndex = -1;
        item->LoadData();
        m_listItemSalvageGot.emplace_back(item);
    }
}

// Rebuilds both saved lists from the live ones, so it must follow every move between them. Level,
// pattern and totals are left alone.
void GamePlaySalvage::UpdateSalvageLevelData() {
    auto row = SaveRow();
    row->itemRemain.clear();
    for (const auto& item : m_listItemSalvage)
        if (item) row->itemRemain.push_back(SalvageItemSaveData{item->id, item->slotIndex});
    row->itemGot.clear();
    for (const auto& item : m_listItemSalvageGot)
        if (item) row->itemGot.push_back(SalvageItemSaveData{item->id, -1});
}

void GamePlaySalvage::Update() {
    const bool pressed = engine::Input::GetMouseButtonDown(0);
    const auto game = Game();
    // The tutorial shoots out of Stop, while the ordinary press below needs Idle.
    if (pressed && game->isInTutorial && mineState == MineState::Stop) {
        StartShoot();
        EventController::RaiseEvent(EventName::GAMEPLAY_TUTORIAL_STEP_4);
    }
    if (engine::EventSystem::current() && InputUtils::PointerDown() && mineState == MineState::Idle) StartShoot();
    if (game->isInTutorial && isTutorial && miner && miner->salvageTool) {
        const engine::Vector3 from = miner->transform().position();
        const engine::Vector3 aim = (miner->salvageTool->transform().position() - from).normalized();
        // With the launcher at (0, 0) and the tool at (0, -2), the aim is (0, -1), the ray starts
        // at (0, -1) and ends at (0, -11).
        const engine::Vector3 origin = from + aim;
        const auto hit = engine::Physics2D::Raycast({origin.x, origin.y}, {aim.x, aim.y}, TUTORIAL_AIM_DISTANCE);
        // Only the nearest hit counts, so trash in front of a treasure keeps the step from being
        // raised.
        const ItemSalvage* item = hit && hit.node->CompareTag(Tags::ItemSalvage) ? hit.node->GetComponent<ItemSalvage>() : nullptr;
        if (item && item->type == ItemSalvageType::Treasure) {
            EventController::RaiseEvent(EventName::GAMEPLAY_TUTORIAL_STEP_3);
            // Cleared so that the step is raised once and not on every frame the aim stays on the
            // treasure.
            isTutorial = false;
        }
    }
}

void GamePlaySalvage::StartShoot() {
    const bool pressed = engine::Input::GetMouseButtonDown(0);
    if (!ResearchData()->GetButtonActive(salvageToolType)) {
        UIGroupSalvage* hud = UISalvage();
        if (hud && hud->popupNotEnoughTool) hud->popupNotEnoughTool->SetData(salvageToolType);
        return;
    }
    if (salvageToolType == SalvageToolType::Hook)
        EventController::RaiseEvent(EventName::DAILY_QUEST_UPDATE,
                                    EventParam(this, DailyQuestType::USEHOOK, 1));
    // The button is read again here, so a call outside the frame of the press fires nothing.
    if (pressed && miner) miner->Shoot();
}

void GamePlaySalvage::RemoveItemSalvage(ItemSalvage* item) {
    if (!item) return;
    const auto at = std::find(m_listItemSalvage.begin(), m_listItemSalvage.end(), engine::Ref<ItemSalvage>(item));
    // Trash brought in after the last treasure, or an item delivered twice, pays and clears
    // nothing: the clear is raised once, by the last treasure.
    if (at == m_listItemSalvage.end()) return;
    // The lists and the record are brought up to date before the HUD and the events run, so
    // whatever they read already includes this item.
    m_listItemSalvage.erase(at);
    m_listItemSalvageGot.emplace_back(item);
    item->slotIndex = -1;
    UpdateSalvageLevelData();
    if (UIGroupSalvage* hud = UISalvage()) {
        hud->RewardCollect(item->rewardType, BigInteger(static_cast<int64_t>(item->value)), item->transform().position());
        hud->UpdateUI();
    }
    EventController::RaiseEvent(EventName::EVENTRNS_GET_ITEM);
    if (AudioController) AudioController->PlaySound(AudioController->itemCollect.get());
    // The type test matters because CheckWin stays true once the treasures are gone: trash
    // collected afterwards would otherwise raise the game over again.
    if (item->type == ItemSalvageType::Treasure && CheckWin()) {
        if (AudioController) AudioController->PlaySound(AudioController->clearAreaAudio.get());
        EventController::RaiseEvent(EventName::EVENTRNS_GAME_OVER);
    }
}

void GamePlaySalvage::ReleaseItem(ItemSalvage* item) {
    if (!item) return;
    const bool inPlay = std::find(m_listItemSalvage.begin(), m_listItemSalvage.end(), engine::Ref<ItemSalvage>(item)) !=
                        m_listItemSalvage.end();
    const auto slots = currentSalvagePattern ? currentSalvagePattern->listTrans() : std::vector<engine::Node*>{};
    // A collected item is no longer in the in-play list and has slot -1, so it is hidden here
    // instead of returning to the field.
    if (!inPlay || item->slotIndex < 0 || item->slotIndex >= static_cast<int32_t>(slots.size())) {
        item->KillAllTween();
        item->node()->SetActive(false);
        return;
    }
    engine::Node* slot = slots[static_cast<size_t>(item->slotIndex)];
    // Running tweens are stopped before the item is moved, or they could go on moving it away from
    // its slot.
    world().tweens().KillTarget(item->node());
    item->transform().SetParent(slot);
    item->transform().SetPosition(item->m_Pos);
    item->isCatched = false;
    item->Idle();
}

// Also true for a level without any treasure, so it says nothing about whether one was collected;
// RemoveItemSalvage asks only after a treasure came in.
bool GamePlaySalvage::CheckWin() const { return CountTreasures(m_listItemSalvage) == 0; }

void GamePlaySalvage::CurrencyEffect(const std::string& sprite, const BigInteger& amount) {
    // An empty template name switches the effect off.
    if (currencyAnim.empty()) return;
    engine::Node* pop = TemplateHelper::Clone(currencyAnim, node());
    if (!pop) return;
    pop->transform().SetPosition(transform().position());
    if (auto* anim = pop->GetComponent<CurrencyAnim>()) anim->ShowEffect(sprite, amount);
}

}  // namespace Drovik

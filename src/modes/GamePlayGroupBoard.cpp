// The merge board of GamePlayGroup: placing the saved ships, buying, merging, refilling, the
// formation, and the gold prices of the board and the main-ship upgrades.
#include <algorithm>
#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "battle/AircraftMovement.h"
#include "battle/EntityController.h"
#include "core/BigInteger.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/NumberHelper.h"
#include "core/OrderedMap.h"
#include "core/TemplateHelper.h"
#include "engine/Collider2D.h"
#include "engine/Ease.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "modes/GamePlayGroup.h"
#include "state/BattleSaveData.h"
#include "state/EquippedItem.h"
#include "state/GameConfig.h"
#include "state/MergeShipConfig.h"
#include "state/PrefabConfig.h"

namespace Drovik {

namespace {

// Wait and growing time of ships placed from the save; the SPAWN pair below serves ships placed by
// SpawnShip.
constexpr float LOAD_GROW_DELAY = 0.5f;
constexpr float LOAD_GROW_TIME = 0.3f;
constexpr float SPAWN_GROW_DELAY = 0.4f;
constexpr float SPAWN_GROW_TIME = 0.2f;
constexpr float MERGE_JUMP_HEIGHT = 1.0f;
constexpr float MERGE_JUMP_TIME = 0.5f;
// Used twice in UpdateFormation: for the slide itself and for the delay until the colliders come
// back on. Keep the two together.
constexpr float FORMATION_MOVE_TIME = 0.5f;
/// Up to this price, an upgrade's 1 % rise is computed in single precision.
constexpr int32_t FLOAT_PRICE_LIMIT = 100000;

const PrefabConfig* Prefabs() {
    auto config = _BaseBehaviour::Config();
    return config ? config->prefabConfig.get() : nullptr;
}

// Gives 0 without templates. MergeShips then merges nothing, because no level from 1 upwards lies
// below that limit.
int32_t MaxMergeLevel() {
    const PrefabConfig* prefabs = Prefabs();
    return prefabs ? prefabs->maxMergeLevel() : 0;
}

/// Grows a ship from nothing back to its scale once `delay` real seconds have passed; `atStart`
/// runs as the growing starts, `then` once it is done.
void GrowBack(engine::Node* ship, engine::Vector3 scale, float delay, float duration, std::function<void()> then,
              std::function<void()> atStart = {}) {
    // The ship may be recycled during the delay, so the call holds a reference that can be tested
    // and not a bare pointer. If the ship is gone, neither callback runs.
    engine::Ref<engine::Node> ref(ship);
    auto& tweens = ship->world().tweens();
    tweens
        .DelayedCall(
            delay,
            [ref, scale, duration, then = std::move(then), atStart = std::move(atStart)] {
                engine::Node* node = ref.get();
                if (!node) return;
                // Runs before the scale tween is created, so LoadMergeShip can set level and stats
                // while the ship still has no size.
                if (atStart) atStart();
                auto grow = node->world().tweens().Scale(node, scale, duration);
                grow.SetEase(engine::Ease::InOutQuart).SetUnscaled();
                if (then) grow.OnComplete(then);
            },
            true)
        .SetTarget(ref);
}

/// A clone of `templateName` under `parent` with its entity; nullptr (logged, the clone
/// recycled) when the template has none.
EntityController* CloneEntity(const std::string& templateName, engine::Node* parent) {
    engine::Node* instance = TemplateHelper::Clone(templateName, parent);
    auto* entity = instance ? instance->GetComponent<EntityController>() : nullptr;
    if (!entity) {
        engine::Log::Error("GamePlayGroup: template " + templateName + " has no entity");
        if (instance) TemplateHelper::Destroy(instance);
    }
    return entity;
}

// Looks at the ship's own node only; a ship without a collider there is left as it is.
void SetCollidersEnabled(engine::Node* ship, bool value) {
    if (auto* collider = ship->GetComponent<engine::Collider2D>()) collider->SetEnabled(value);
}

/// The next upgrade price: 1 % above `current`, in single precision up to 100000 and in whole
/// hundredths of the big integer beyond.
std::string NextUpgradeCost(const std::string& current) {
    const BigInteger cost = NumberHelper::ToBigInt(current);
    // Integer division drops the remainder: 250050 / 100 gives 2500, so the next price is 252550.
    if (cost > BigInteger(FLOAT_PRICE_LIMIT)) return (cost + cost / 100).ToString();
    const float x = NumberHelper::ToFloat(current);
    // Small prices need the fraction, since in whole numbers 1 % of 11 would be 0 and the price
    // would never rise. Here 11 becomes 11.11 and then 11.2211.
    const float next = x + x / 100.0f;
    char buffer[64];
    // Seven significant digits are enough to keep this branch out of exponent notation: its
    // largest result is 101000.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, next, std::chars_format::general, 7);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    // to_chars writes a point whatever the locale, while prices are kept with the separator
    // NumberHelper names.
    for (char& c : text)
        if (c == '.') c = NumberHelper::DecimalSeparator();
    return text;
}

/// No board ship is below the top level (an empty board included).
bool AllAtTopLevel(const std::vector<engine::Ref<EntityController>>& ships, int32_t maxLevel) {
    for (const auto& ref : ships)
        if (EntityController* ship = ref.get(); ship && ship->id != maxLevel) return false;
    return true;
}

/// The first stock entry merges into the first other entry of its level, which goes one level
/// up; nothing below the top level to pair with, nothing changes.
void MergeStock(OrderedMap<int32_t, int32_t>& board, int32_t maxLevel) {
    // Negative keys are stock, keys from 0 up are slots. Only the first stock entry is tried: if
    // it has no partner, other equal pairs stay unmerged in this call.
    auto first = std::find_if(board.begin(), board.end(), [](const auto& entry) { return entry.first < 0; });
    if (first == board.end()) return;
    const int32_t firstKey = first->first;
    const int32_t level = first->second;
    auto other = std::find_if(board.begin(), board.end(), [&](const auto& entry) {
        return entry.first != firstKey && entry.second == level;
    });
    if (other == board.end() || level >= maxLevel) return;
    // Raised before the erase, which may make the iterator invalid. With a top level of 5 and the
    // entries 0:5, -1:1, -2:1 in that order, -1 merges into -2 and 0:5, -2:2 remain.
    other->second += 1;
    board.erase(firstKey);
}

/// The first board ship below the top level that has an equal partner, and that partner.
std::pair<EntityController*, EntityController*> FindMergePair(const std::vector<engine::Ref<EntityController>>& ships,
                                                              int32_t maxLevel) {
    // Written as i + 1 so that an empty list does not wrap the unsigned size. The last ship need
    // not be a candidate, because a partner of it would have been met earlier. List order decides,
    // not the level: ids 3, 1, 1, 3 give the two 3s.
    for (size_t i = 0; i + 1 < ships.size(); ++i) {
        EntityController* candidate = ships[i].get();
        if (!candidate || candidate->id == maxLevel) continue;
        for (size_t j = 0; j < ships.size(); ++j) {
            EntityController* other = ships[j].get();
            if (j != i && other && other->id == candidate->id) return {candidate, other};
        }
    }
    return {nullptr, nullptr};
}

}  // namespace

int32_t GamePlayGroup::FirstFreeSlot() const {
    for (size_t i = 0; i < mergeShipTrans.size(); ++i) {
        const engine::Node* slot = mergeShipTrans[i].get();
        // A slot node the scene lacks is passed over and never counts as free. Occupancy is read
        // from the children alone, so a ship about to leave still blocks its slot until it is
        // detached.
        if (slot && slot->childCount() == 0) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t GamePlayGroup::SlotIndexOf(const engine::Node* ship) const {
    // Only the direct parent counts. The null test on it below keeps a ship without a parent from
    // matching a slot whose reference is empty.
    const engine::Node* parent = ship ? ship->parent() : nullptr;
    for (size_t i = 0; i < mergeShipTrans.size(); ++i)
        if (parent && mergeShipTrans[i].get() == parent) return static_cast<int32_t>(i);
    return -1;
}

void GamePlayGroup::LoadMergeShip() {
    auto record = BattleData();
    const PrefabConfig* prefabs = Prefabs();
    if (!prefabs || !record) {
        // Without the templates nothing can be judged: the saved board stays as it is.
        engine::Log::Error("GamePlayGroup: no merge ship templates; the saved board is not placed");
        return;
    }
    const int32_t maxLevel = MaxMergeLevel();
    const int32_t slots = static_cast<int32_t>(mergeShipTrans.size());
    // A damaged save may name a slot or a level the scene lacks: such entries go, logged.
    std::vector<int32_t> dropped;
    // The keys are collected first, because erasing inside this loop would disturb the iteration.
    // The test for key >= slots comes before the lookup and so guards the index; stock keys are
    // judged by their level only.
    for (const auto& [key, level] : record->dictSaveMergeShip)
        if (key >= slots || level < 1 || level > maxLevel || (key >= 0 && !mergeShipTrans[key].get()))
            dropped.push_back(key);
    for (int32_t key : dropped) {
        engine::Log::Error("GamePlayGroup: dropped saved merge ship " + std::to_string(key) + " -> " +
                           std::to_string(record->dictSaveMergeShip.at(key)));
        record->dictSaveMergeShip.erase(key);
    }
    for (const auto& [key, level] : record->dictSaveMergeShip) {
        // Stock has no place on the board; it stays in the record until FillMergeShip needs it.
        if (key < 0) continue;
        // Levels count from 1 and templates from 0, so a level 3 ship is template 2.
        EntityController* entity = CloneEntity(prefabs->mergeShipPrefab[level - 1], mergeShipTrans[key].get());
        if (!entity) continue;
        engine::Node* instance = entity->node();
        instance->transform().SetLocalPosition({});
        EventController::RaiseEvent(EventName::MERGE_EFFECT, EventParam(this, instance->transform().position()));
        // The template's scale has to be read before it is set to zero, or GrowBack would have
        // nothing to grow back to.
        const engine::Vector3 scale = instance->transform().localScale();
        instance->transform().SetLocalScale({});
        // The list follows the order of the record, and UpdateFormation later uses a ship's place
        // in this list as its target slot.
        mergeShips.emplace_back(entity);
        engine::Ref<EntityController> ref(entity);
        GrowBack(instance, scale, LOAD_GROW_DELAY, LOAD_GROW_TIME, {}, [ref] {
            if (EntityController* ship = ref.get()) {
                ship->SetLevel(1);
                ship->InitStats();
            }
        });
    }
}

// Only puts the ship into the slot. The caller adds it to mergeShips and writes the board record,
// and does neither when nullptr comes back. The index is the level minus 1.
EntityController* GamePlayGroup::SpawnShip(int32_t index) {
    const PrefabConfig* prefabs = Prefabs();
    const int32_t slot = FirstFreeSlot();
    if (!prefabs || slot < 0 || index < 0 || index >= static_cast<int32_t>(prefabs->mergeShipPrefab.size())) {
        engine::Log::Error("GamePlayGroup: no free slot or no merge ship template " + std::to_string(index));
        return nullptr;
    }
    EntityController* entity = CloneEntity(prefabs->mergeShipPrefab[index], mergeShipTrans[slot].get());
    if (!entity) return nullptr;
    engine::Node* instance = entity->node();
    instance->transform().SetLocalPosition({});
    EventController::RaiseEvent(EventName::MERGE_EFFECT, EventParam(this, instance->transform().position()));
    const engine::Vector3 scale = instance->transform().localScale();
    instance->transform().SetLocalScale({});
    // The very first ship placed this way gets the zoom in place of the shake. Ships coming out of
    // stock pass here too and can use up that first time.
    const bool zoomed = ZoomTheFirstTime(BattleData()->isBuyShipFirstTime, instance);
    std::function<void()> shake;
    if (!zoomed)
        shake = [self = engine::Ref<GamePlayGroup>(this)] {
            if (GamePlayGroup* group = self.get()) group->CameraShake();
        };
    GrowBack(instance, scale, SPAWN_GROW_DELAY, SPAWN_GROW_TIME, std::move(shake));
    entity->SetLevel(1);
    entity->InitStats();
    return entity;
}

void GamePlayGroup::CreateMergeShip(std::function<void()> onDone) {
    // A plain this is enough in the queued call, because the queue is a member of this group and
    // goes with it. The queued call enters this method again from the top.
    if (WaitForMergeJump([this, onDone] { CreateMergeShip(onDone); })) return;
    auto record = BattleData();
    auto& board = record->dictSaveMergeShip;
    if (mergeShips.size() < mergeShipTrans.size() && FirstFreeSlot() >= 0) {
        // Taken before SpawnShip, which fills this very slot; asked afterwards, FirstFreeSlot
        // would name a different one.
        const int32_t slot = FirstFreeSlot();
        EntityController* ship = SpawnShip(0);
        // Leaves without onDone, so a ship that could not be made is not paid for.
        if (!ship) return;
        mergeShips.emplace_back(ship);
        board[slot] = ship->id;
    } else {
        // New stock goes one below the lowest key, which cannot clash with an entry already there.
        // With no stock the key is -1; with -1 and -3 present it is -4.
        int32_t smallest = 0;
        for (const auto& [key, level] : board) smallest = std::min(smallest, key);
        board[smallest - 1] = 1;
    }
    if (onDone) onDone();
}

void GamePlayGroup::MergeShips(std::function<void()> onDone) {
    if (WaitForMergeJump([this, onDone] { MergeShips(onDone); })) return;
    const int32_t maxLevel = MaxMergeLevel();
    auto record = BattleData();
    auto& board = record->dictSaveMergeShip;
    if (AllAtTopLevel(mergeShips, maxLevel)) {
        // Only stock can merge: no object changes and the caller does not pay.
        MergeStock(board, maxLevel);
        return;
    }
    const auto [ship1, ship2] = FindMergePair(mergeShips, maxLevel);
    // Covers no pair at all, and ids outside 1 to maxLevel - 1, which would have no next template
    // to take in CloneMergedShip.
    if (!ship1 || ship1->id >= maxLevel || ship1->id < 1) return;
    // The merged ship is cloned into ship 1's slot, so this must be known before either ship is
    // touched.
    const int32_t slot1 = SlotIndexOf(ship1->node());
    if (slot1 < 0) {
        engine::Log::Error("GamePlayGroup: merge ship outside the slots");
        return;
    }
    EntityController* merged = CloneMergedShip(*ship1, *ship2, slot1);
    if (!merged) return;
    const bool zoomed = ZoomTheFirstTime(record->isMergeShipFirstTime, merged->node());
    StartMergeJump(*ship1, *ship2, *merged->node(), zoomed);
    // Overwrites ship 1's entry; ship 2's was already erased in CloneMergedShip. The record thus
    // shows the finished merge while the jump is still running.
    board[slot1] = merged->id;
    // Payment happens as the jump starts, not when it lands. A buy or merge requested from here is
    // queued.
    if (onDone) onDone();
}

bool GamePlayGroup::WaitForMergeJump(std::function<void()> action) {
    // False means the action was not kept and the caller carries on itself; true means the caller
    // must return, as the action will call it again.
    if (!m_isMergeJumping) return false;
    m_waitingBoardActions.push_back(std::move(action));
    return true;
}

bool GamePlayGroup::ZoomTheFirstTime(bool& firstTime, engine::Node* target) {
    if (!firstTime) return false;
    CameraZoomEffect(target);
    firstTime = false;
    return true;
}

EntityController* GamePlayGroup::CloneMergedShip(EntityController& ship1, EntityController& ship2, int32_t slot1) {
    auto record = BattleData();
    auto& board = record->dictSaveMergeShip;
    const int32_t slot2 = SlotIndexOf(ship2.node());
    // The place is counted before the pair is removed. In the list a, b, c, b the ships at 1 and 3
    // go, a and c remain, and the merged ship is inserted at 1, between them.
    size_t position = 0;
    while (position < mergeShips.size() && mergeShips[position].get() != &ship1) ++position;
    // Worked out anew at each use, because erasing from the vector invalidates earlier iterators.
    // The minimum keeps the place within the shortened list.
    auto atPosition = [&] {
        return mergeShips.begin() + static_cast<std::ptrdiff_t>(std::min(position, mergeShips.size()));
    };
    std::erase_if(mergeShips, [&](const engine::Ref<EntityController>& ref) {
        return ref.get() == &ship1 || ref.get() == &ship2;
    });
    if (slot2 >= 0) board.erase(slot2);

    // A level is also the index of the next level's template: ship1.id 2 takes template 2, which
    // is level 3.
    EntityController* merged = CloneEntity(Prefabs()->mergeShipPrefab[ship1.id], mergeShipTrans[slot1].get());
    if (!merged) {
        // Undoes the removal. Ship 1 returns to its place and ship 2 goes to the end of the list,
        // while ship 1's record entry was never changed.
        mergeShips.insert(atPosition(), engine::Ref<EntityController>(&ship1));
        mergeShips.emplace_back(&ship2);
        if (slot2 >= 0) board[slot2] = ship2.id;
        return nullptr;
    }
    engine::Node* instance = merged->node();
    instance->transform().SetLocalPosition({});
    // Hidden until landing, when StartMergeJump shows it; until then ship 1 is still visible in
    // the same slot.
    instance->SetActive(false);
    merged->SetLevel(1);
    merged->InitStats();
    mergeShips.insert(atPosition(), engine::Ref<EntityController>(merged));
    EventController::RaiseEvent(EventName::MERGE_EFFECT, EventParam(this, instance->transform().position()));
    return merged;
}

void GamePlayGroup::StartMergeJump(EntityController& ship1, EntityController& ship2, engine::Node& merged,
                                   bool zoomed) {
    // Until the jump ends both old ships stay in their slots; buys and merges queue meanwhile
    // so no ship is placed into a slot that is about to empty, nor recycled twice.
    m_isMergeJumping = true;
    engine::Ref<engine::Node> newShip(&merged), old1(ship1.node()), old2(ship2.node());
    // Completion and kill each hold their own copy of the callback, so the flag is shared between
    // the copies. Whichever comes first does the landing and the other finds it done.
    auto finished = std::make_shared<bool>(false);
    // The jump's tween may outlive the group (it is killed when the world closes, after the
    // scene is freed), so the group is reached through a reference that knows.
    auto land = [self = engine::Ref<GamePlayGroup>(this), finished, newShip, old1, old2, zoomed] {
        GamePlayGroup* group = self.get();
        if (*finished || !group) return;
        *finished = true;
        if (engine::Node* node = newShip.get()) node->SetActive(true);
        for (const auto& ref : {old1, old2})
            if (engine::Node* node = ref.get()) {
                // Detached before recycling so that the slot has lost this child by the time
                // FillMergeShip looks for a free one.
                node->transform().SetParent(static_cast<engine::Node*>(nullptr));
                TemplateHelper::Destroy(node);
            }
        // The order matters: stock first takes the freed slot, then the formation closes what is
        // still open, and the waiting actions run last on the settled board.
        group->FillMergeShip();
        group->UpdateFormation();
        if (!zoomed) group->CameraShake();
        group->FinishMergeJump();
    };
    // A killed jump lands as well; otherwise m_isMergeJumping would stay set and later buys and
    // merges would queue without end.
    node()->world()
        .tweens()
        .Jump(ship2.node(), ship1.node()->transform().position(), MERGE_JUMP_HEIGHT, 1, MERGE_JUMP_TIME)
        .OnComplete(land)
        .OnKill(land);
}

void GamePlayGroup::FinishMergeJump() {
    // Cleared first, or each waiting action would only queue itself again.
    m_isMergeJumping = false;
    // Moved into a local list because a running action may add to the member queue. The clear
    // after it is needed since a moved-from vector has no guaranteed content.
    auto waiting = std::move(m_waitingBoardActions);
    m_waitingBoardActions.clear();
    for (size_t i = 0; i < waiting.size(); ++i) {
        // The rest go in front of anything queued meanwhile, which keeps the order of the
        // requests. With merge, buy, buy waiting, a merge that starts a jump sends both buys back.
        if (m_isMergeJumping) {
            // A queued merge started a new jump: the rest wait for that one.
            m_waitingBoardActions.insert(m_waitingBoardActions.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(i),
                                         waiting.end());
            return;
        }
        waiting[i]();
    }
}

void GamePlayGroup::FillMergeShip() {
    if (mergeShips.size() >= mergeShipTrans.size()) return;
    auto record = BattleData();
    auto& board = record->dictSaveMergeShip;
    // The record counts placed ships and stock together, so it must hold at least as many entries
    // as there are slots. With 10 slots, 9 placed and 1 in stock goes on, while 9 placed and no
    // stock ends here.
    if (board.size() < mergeShipTrans.size()) return;
    auto stock = board.end();
    for (auto it = board.begin(); it != board.end(); ++it)
        if (it->first < 0) {
            stock = it;
            break;
        }
    const int32_t slot = FirstFreeSlot();
    if (stock == board.end() || slot < 0) return;
    // Copied because the entry is removed by key after SpawnShip has succeeded; a failed spawn
    // leaves the stock untouched.
    const int32_t stockKey = stock->first;
    EntityController* ship = SpawnShip(stock->second - 1);
    if (!ship) return;
    mergeShips.emplace_back(ship);
    board.erase(stockKey);
    board[slot] = ship->id;
}

// Closes gaps in one pass. When the ships of slots 0 and 1 have merged into 0, the ship in 2 moves
// to 1, which empties 2, and the ship in 3 then moves to 2. A ship whose target slot is occupied
// stays where it is.
void GamePlayGroup::UpdateFormation() {
    auto record = BattleData();
    auto& board = record->dictSaveMergeShip;
    std::vector<engine::Ref<engine::Node>> moved;
    for (size_t i = 0; i < mergeShips.size() && i < mergeShipTrans.size(); ++i) {
        engine::Node* slot = mergeShipTrans[i].get();
        EntityController* ship = mergeShips[i].get();
        if (!slot || !ship || slot->childCount() > 0) continue;
        engine::Node* shipNode = ship->node();
        // Must come before SetParent, since SlotIndexOf finds the old slot through the parent.
        if (const int32_t from = SlotIndexOf(shipNode); from >= 0) board.erase(from);
        // Keeps the world position, so the tween slides the ship over from where it stood instead
        // of starting at the new slot.
        shipNode->transform().SetParent(slot, true);
        // Off while the ship slides; the delayed call below switches the colliders of the whole
        // list back on, not just those of the ships that moved.
        SetCollidersEnabled(shipNode, false);
        node()->world().tweens().Move(shipNode, slot->transform().position(), FORMATION_MOVE_TIME);
        board[static_cast<int32_t>(i)] = ship->id;
        moved.emplace_back(shipNode);
    }
    if (moved.empty()) return;
    node()->world().tweens().DelayedCall(
        FORMATION_MOVE_TIME,
        [this] {
            for (const auto& ref : mergeShips)
                if (EntityController* ship = ref.get()) SetCollidersEnabled(ship->node(), true);
        },
        true);
}

void GamePlayGroup::UpdateBuyShipCost() {
    auto config = Config();
    auto record = BattleData();
    if (!config || !config->mergeShipConfig) return;
    // The saved price is replaced only when the table has a row for this count and price;
    // otherwise it stays.
    if (auto row = config->mergeShipConfig->GetMergeShipCostData(record->buyShipCount, record->buyShipCost))
        record->buyShipCost = NumberHelper::ToBigInt(row->buy);
}

void GamePlayGroup::UpdateMergeShipCost() {
    auto config = Config();
    auto record = BattleData();
    if (!config || !config->mergeShipConfig) return;
    if (auto row = config->mergeShipConfig->GetMergeShipCostData(record->mergeShipCount, record->mergeShipCost))
        record->mergeShipCost = NumberHelper::ToBigInt(row->merge);
}

// Builds on the price already saved, so each call with a count other than 1 adds another 1 %. Call
// it once per upgrade. A count of 1 sets the starting price.
void GamePlayGroup::UpdateAtkShipCost() {
    auto record = BattleData();
    record->shipUpgradeAtkCost = record->shipUpgradeAtkCount == 1 ? "11" : NextUpgradeCost(record->shipUpgradeAtkCost);
}

// Same rule as for attack, from a start of 7: the next prices are 7.07 and 7.1407.
void GamePlayGroup::UpdateHpShipCost() {
    auto record = BattleData();
    record->shipUpgradeHpCost = record->shipUpgradeHpCount == 1 ? "7" : NextUpgradeCost(record->shipUpgradeHpCost);
}

void GamePlayGroup::LoadAircaftsEquipped() {
    // Only the references are replaced here; aircraft already on the field are not recycled by
    // this step.
    aircrafts.assign(EquippedItem::AIRCRAFT_SLOTS, engine::Ref<EntityController>());
    ReloadAircaftsEquipped();
}

void GamePlayGroup::ReloadAircaftsEquipped() {
    auto record = BattleData();
    const PrefabConfig* prefabs = Prefabs();
    const int32_t templates = prefabs ? static_cast<int32_t>(prefabs->aircraftPrefabs.size()) : 0;
    // A reference into the save record, so a dropped id below is cleared in the record itself.
    auto& deck = record->equippedItem.aircrafts;
    for (size_t i = 0; i < deck.size(); ++i) {
        const int32_t id = deck[i];
        if (id == EquippedItem::NONE) continue;
        if (i >= aircrafts.size() || i >= aircraftSlots.size()) {
            engine::Log::Error("GamePlayGroup: no flight slot " + std::to_string(i));
            continue;
        }
        // Aircraft ids index the template list directly, unlike merge ships, where the index is
        // the level minus 1.
        if (id < 0 || id >= templates) {
            // A damaged save names an aircraft the templates lack: the slot goes empty.
            engine::Log::Error("GamePlayGroup: dropped equipped aircraft " + std::to_string(id));
            deck[i] = EquippedItem::NONE;
            continue;
        }
        EntityController* entity = aircrafts[i].get();
        // The right aircraft is already flying, so a repeated call does not restart its stats.
        if (entity && entity->id == id) continue;
        if (!entity) {
            entity = CloneEntity(prefabs->aircraftPrefabs[id], aircraftGroup.get());
            if (!entity) continue;
            // The mover may sit on a child of the template, hence the search below the node. It
            // needs the slot it belongs to.
            if (auto* mover = entity->node()->GetComponentInChildren<AircraftMovement>())
                mover->SetSlot(aircraftSlots[i].get());
            aircrafts[i] = entity;
        }
        entity->id = id;
        entity->InitStats();
    }
}

void GamePlayGroup::UnequipAircaft(int32_t slot) {
    // The record is cleared even with no aircraft on the field, or it would keep counting.
    if (!aircrafts.empty()) {
        const int32_t count = static_cast<int32_t>(aircrafts.size());
        // Adding count before the second modulo turns negative slots into valid ones, because the
        // remainder of a negative number is negative in C++. With 5 entries, 7 gives 2 and -1
        // gives 4.
        const int32_t index = ((slot % count) + count) % count;
        if (EntityController* entity = aircrafts[index].get()) TemplateHelper::Destroy(entity->node());
        aircrafts[index] = nullptr;
    }
    BattleData()->EquipAircraft(slot, EquippedItem::NONE);
}

int32_t GamePlayGroup::GetAircraftSlot(int32_t id) const {
    for (size_t i = 0; i < aircrafts.size(); ++i)
        if (const EntityController* entity = aircrafts[i].get(); entity && entity->id == id)
            return static_cast<int32_t>(i);
    // The same answer as for an aircraft in entry 0, so a caller that must tell the two apart has
    // to check that entry's id.
    return 0;
}

}  // namespace Drovik

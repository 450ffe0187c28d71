/*
 * Keeps the rules of a trait roll: how many cards it draws, what it costs and which places it
 * fills. All of them follow from the locks in `listTrait`, so changing a lock changes both count
 * and price at the next call.
 */
#include "features/traits/TraitSaveData.h"

#include <algorithm>

#include "core/EventController.h"
#include "core/EventName.h"

namespace Drovik {

int32_t TraitSaveData::GetLevelSynergy(SynergyType type) const {
    int32_t level = 0;
    for (const auto& card : listTrait)
        if (card && card->synergy == type) ++level;
    return level;
}

int32_t TraitSaveData::GetNumberRollTrait() const {
    int32_t locked = 0;
    for (const auto& card : listTrait)
        if (card && card->isLock) ++locked;
    // A damaged save with more locks than places draws nothing.
    return std::max(CARD_COUNT - locked, 0);
}

// Two locks leave 3 cards to draw, so the price is 30 - 15 = 15. With all five locked it would be
// 30, but IsCanRollTrait refuses that roll.
int32_t TraitSaveData::GetPriceRollTrait() const { return 30 - 5 * GetNumberRollTrait(); }

bool TraitSaveData::IsCanRollTrait() const {
    return point >= GetPriceRollTrait() && (listTrait.empty() || GetNumberRollTrait() > 0);
}

void TraitSaveData::SaveNewTrait(const std::vector<std::shared_ptr<TraitSave>>& list) {
    if (listTrait.empty()) {
        listTrait = list;
        return;
    }
    auto next = list.begin();
    for (auto& card : listTrait) {
        if (next == list.end()) break;
        // With places 0, 2 and 4 locked, two new cards go to places 1 and 3. An empty place counts
        // as unlocked and is filled.
        if (card && card->isLock) continue;
        card = *next++;
    }
}

void TraitSaveData::AddPoint(int32_t amount) {
    // There is no lower limit here; RollTrait checks IsCanRollTrait before it passes a negative
    // amount.
    point += amount;
    EventController::RaiseEvent(EventName::CURRENCY_CHANGE);
}

}  // namespace Drovik

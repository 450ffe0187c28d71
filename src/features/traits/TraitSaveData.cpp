#include "features/traits/TraitSaveData.h"

#include "core/EventController.h"
#include "core/EventName.h"

namespace Drovik {

int32_t TraitSaveData::GetLevelSynergy(SynergyType type) const {
    int32_t level = 0;
    for (const auto& card : listTrait)
        if (card && card->synergy == type) ++level;
    return level;
}

void TraitSaveData::AddPoint(int32_t amount) {
    point += amount;
    EventController::RaiseEvent(EventName::CURRENCY_CHANGE);
}

}  // namespace Drovik

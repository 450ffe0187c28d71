#pragma once
#include <cstdint>

namespace Drovik {

/// What a daily quest counts (stored as its integer; the first payload slot of
/// "DAILY_QUEST_UPDATE").
enum class DailyQuestType : int32_t {
    DEFEAT = 0,
    CLEARSTAGE = 1,
    CLEARBOSSFIGHT = 2,
    CLEARCRYSTALHUNT = 3,
    SUMMON = 4,
    ADS = 5,
    /// Never raised: recounted from the other quests after every event.
    COMPLETEDAILYQUEST = 6,
    USEHOOK = 7,
    BUYPROVISION = 8,
};

}  // namespace Drovik

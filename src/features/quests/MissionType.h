#pragma once
#include <cstdint>

namespace Drovik {

/// A guided quest's kind: what its progress measures (stored as its integer; the payload of
/// "GamePlay.UPDATE_QUEST").
enum class MissionType : int32_t {
    DEFEAT = 0,
    ENHANCEATK = 1,
    ENHANCEHP = 2,
    CLEAR = 3,
    BUY = 4,
    MERGE = 5,
    GEAR = 6,
    AIRCRAFT = 7,
    BOSSFIGHT = 8,
    CRYSTALHUNT = 9,
};

}  // namespace Drovik

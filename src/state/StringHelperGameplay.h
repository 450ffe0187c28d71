#pragma once
#include <string>

#include "core/TimeSpan.h"
#include "state/StatType.h"

namespace Drovik {

/// Texts of the main ship's stats and of the research countdowns.
class StringHelperGameplay {
public:
    /// "Attack", "Hp", "Crit Rate", ...; the empty text for a value that is no stat.
    static std::string GetStatString(StatType type);
    /// Countdown text: "01m05s", or with hours "01h02m05s" (hours not limited to 24). The
    /// fraction of a second is dropped; a negative span reads as zero.
    static std::string GetTimeFormat(TimeSpan span);
};

}  // namespace Drovik

#pragma once
#if defined(TIDEWAR_DEV_TOOLS)

#include "core/_BaseBehaviour.h"

namespace Drovik {

/// The developer cheat panel (development builds only). Its resets mark the flag record first,
/// so the data controller's quit-time save does not write the old records back.
class CheatCode : public _BaseBehaviour {
public:
    /// Empties the whole engine store, commits it and quits.
    void ResetPlayerData();
    /// Stores the empty text as the player record, commits and quits: the player record starts
    /// from its defaults on the next run, the other records and the A/B-test assignments stay.
    void ResetPlayerDataWithoutChangeAb();
};

}  // namespace Drovik

#endif

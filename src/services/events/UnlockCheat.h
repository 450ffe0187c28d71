#pragma once
#include "services/AnalyticEvent.h"

namespace Drovik {

/// "unlock_cheat": the cheat panel opens.
class UnlockCheat : public AnalyticEvent {
public:
    std::string Name() const override { return "unlock_cheat"; }
};

}  // namespace Drovik

#pragma once
#include "services/AnalyticEvent.h"

namespace Drovik {

/// "open_cheat": the cheat panel asks for its code.
class OpenCheat : public AnalyticEvent {
public:
    std::string Name() const override { return "open_cheat"; }
};

}  // namespace Drovik

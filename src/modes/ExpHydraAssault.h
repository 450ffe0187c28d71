#pragma once
#include <string>

#include "modes/ExpeditionData.h"

namespace Drovik {

/// A hydra-assault level: the shell reward, and the hydra's hit points and attack.
class ExpHydraAssault : public ExpeditionData {
public:
    std::string atk = "0";

    DROVIK_JSON_DECLARE(ExpHydraAssault)  // members listed in modes/ModesJson.cpp
};

}  // namespace Drovik

#pragma once
#include <string>

#include "modes/ExpeditionData.h"

namespace Drovik {

/// A base-siege level: the trait-point reward, and the hit points and attack of the base's guns.
class ExpBaseSiege : public ExpeditionData {
public:
    std::string atk = "0";

    DROVIK_JSON_DECLARE(ExpBaseSiege)  // members listed in modes/ModesJson.cpp
};

}  // namespace Drovik

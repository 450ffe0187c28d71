#pragma once
#include <string>

#include "modes/ExpeditionData.h"

namespace Drovik {

/// A boss-fight level: the gem boss's reward, hit points and attack.
class ExpBossFight : public ExpeditionData {
public:
    std::string atk = "0";

    DROVIK_JSON_DECLARE(ExpBossFight)  // members listed in modes/ModesJson.cpp
};

}  // namespace Drovik

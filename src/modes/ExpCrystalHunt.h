#pragma once
#include "modes/ExpeditionData.h"

namespace Drovik {

/// A crystal-hunt level: the crystal reward and the crystal ship's hit points.
class ExpCrystalHunt : public ExpeditionData {
public:
    DROVIK_JSON_DECLARE(ExpCrystalHunt)  // members listed in modes/ModesJson.cpp
};

}  // namespace Drovik

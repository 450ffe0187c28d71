#pragma once
#include "core/_BaseBehaviour.h"
#include "state/ISummative.h"

namespace Drovik {

/// The owned player ships' critical-damage talents as points, once each ship's level has
/// reached them. Sits on or below the player stat aggregator's object.
class LevelSum : public _BaseBehaviour, public ISummative {
public:
    float GetCritDamage() const override;
};

}  // namespace Drovik

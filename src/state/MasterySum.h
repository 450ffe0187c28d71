#pragma once
#include "core/_BaseBehaviour.h"
#include "state/ISummative.h"

namespace Drovik {

/// The mastery tree's evasion nodes as dodge points: the bonus of each raised node's row for
/// exactly its level. Sits on or below the player stat aggregator's object.
class MasterySum : public _BaseBehaviour, public ISummative {
public:
    float GetDodge() const override;
};

}  // namespace Drovik

#pragma once
#include "core/_BaseBehaviour.h"

/// A timed advantage a skill attaches to an object: it counts `time` down on scaled time and
/// ends itself once it is below 0. Several of one kind may run at once, one per use.
class TempBuff : public Drovik::_BaseBehaviour {
public:
    /// Seconds left.
    float time = 0;

protected:
    void Update() override;
    /// What running out does: by default the buff destroys itself.
    virtual void Expire();
};

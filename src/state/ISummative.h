#pragma once

namespace Drovik {

/// A source of points added to the player's stats (percentage points). Neutral answer: 0.
class ISummative {
public:
    virtual ~ISummative() = default;

    virtual float GetDodge() const { return 0; }
    virtual float GetCritRate() const { return 0; }
    virtual float GetCritDamage() const { return 0; }
};

}  // namespace Drovik

#pragma once
#include "modes/AmmunitionBurstEffect.h"

namespace Drovik {

/// For 8 s every aircraft flies and fires `statEffect` percent faster. Each burst puts one on
/// every aircraft and each applies to all; the aircraft go back to their own speeds only when
/// the last one ends, so overlapping bursts never cut each other short.
class WindCanonBurstEffect : public AmmunitionBurstEffect {
public:
    float time = 5;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void ApplyToAircraft(int32_t increase);
};

}  // namespace Drovik

#pragma once
#include <string>

#include "battle/IOnBlockDamge.h"
#include "core/BigInteger.h"
#include "engine/Ref.h"
#include "modes/AmmunitionBurstEffect.h"

namespace Drovik {

/// For 8 s a shield of `statEffect` percent of the player's maximum hit points takes the main
/// ship's hits; the hit that exhausts it passes what the shield could not hold and closes it.
class RockSpikeBurstEffect : public AmmunitionBurstEffect, public IOnBlockDamge {
public:
    BigInteger hp;
    float time = 0;
    /// The shield's visual template.
    std::string shield;
    engine::Ref<engine::Node> m_Shield;

    /// The base step without a visual; the template is kept for the shield.
    void SetData(AmmunitionType effectType, Grade effectGrade, const std::string& visual) override;
    BigInteger OnBlockDamge(const BigInteger& damge) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Drovik

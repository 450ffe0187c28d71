#pragma once
#include <memory>
#include <vector>

#include "battle/ShootController.h"
#include "engine/Ref.h"

namespace Drovik {

class HydraController;

/// The hydra's guns: one bullet per living head, each from that head's muzzle.
class HydraShoot : public ShootController {
public:
    /// One muzzle per head.
    std::vector<engine::Ref<engine::Node>> transShoot;
    engine::Ref<HydraController> hydraController;

    /// Only on the hydra: the expedition level's attack, one attack a second, range 5.
    void OnInitStat() override;
    void OnUpdateStat() override { OnInitStat(); }

protected:
    void Attack(engine::Transform* target, std::shared_ptr<RealDamge> damage, bool isMiss) override;
};

}  // namespace Drovik

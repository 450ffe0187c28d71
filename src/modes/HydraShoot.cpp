#include "modes/HydraShoot.h"

#include <algorithm>

#include "battle/EntityController.h"
#include "battle/RealDamge.h"
#include "modes/HydraController.h"

namespace Drovik {

void HydraShoot::OnInitStat() {
    EntityController* owner = Entity();
    if (owner && owner->typeShip == TypeShip::ExpeditionHydra) ShootController::OnInitStat();
}

void HydraShoot::Attack(engine::Transform* target, std::shared_ptr<RealDamge> damage, bool isMiss) {
    if (!target) return;
    HydraController* hydra = hydraController.get();
    const int32_t heads = hydra ? hydra->numHead : HydraController::TOTAL_HEAD;
    const int32_t count = std::min<int32_t>(heads, static_cast<int32_t>(transShoot.size()));
    // The heads' muzzles stand in for the shooter's own one shot by shot; the own one comes
    // back so a stat build places it and never a head's muzzle. Each bullet carries its own
    // copy of the attack, since bullets may change theirs in flight.
    const engine::Ref<engine::Node> own = tran_Shoot;
    for (int32_t i = 0; i < count; ++i) {
        if (!transShoot[i] || !damage) continue;
        tran_Shoot = transShoot[i];
        ShootController::Attack(target, std::make_shared<RealDamge>(*damage), isMiss);
    }
    tran_Shoot = own;
}

}  // namespace Drovik

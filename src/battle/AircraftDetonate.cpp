/*
 * Runs each step of a diving aircraft: strike first, then re-aim, then move.
 */
#include "battle/AircraftDetonate.h"

#include "battle/EntityController.h"
#include "modes/WaveController.h"

namespace {

engine::Node* FirstEnemy() {
    if (Drovik::WaveController* waves = Drovik::_BaseBehaviour::Wave())
        for (const auto& ref : waves->enemies)
            if (EntityController* enemy = ref.get()) return enemy->node();
    return nullptr;
}

}  // namespace

void AircraftDetonate::Awake() {
    BulletController::Awake();
    m_templateDelay = delay;
}

void AircraftDetonate::OnPoolReset() {
    BulletController::OnPoolReset();
    delay = m_templateDelay;
}

bool AircraftDetonate::IsAutoDestroy() const { return isAutoDestroy || (!target && !IsOnScreen(0, 1, 0, 1)); }

void AircraftDetonate::BulletUpdate() {
    DealDamage(Probe(), [this] { Impact(); }, 1);
    // The impact can switch this object off, and a spent aircraft must not steer or move.
    if (!isActiveAndEnabled()) return;
    if (target) {
        // Picked afresh each step, so a dead enemy is replaced; a null result ends steering from
        // the next step on.
        target = FirstEnemy();
        HomeIn();
    }
    if (MoveController* mover = Mover()) mover->Move(direction);
}

/*
 * Fires an ammunition burst at a position and applies its splash and elemental effect when the
 * bullet ends. OnBurst works out radius and damage into `splashInfo`, notes the enemies in range
 * and launches the bullet. When that ends, EndShoot puts the splash on it and starts BurstEffect,
 * which waits for the end of the frame and attaches the element's component to the caught enemies,
 * the ship or the aircraft. The figures come from the config row of `type` and the grade of the
 * equipped ammunition, and fall back to zero when a row is missing.
 */
#include "modes/AmmunitionBurst.h"

#include <algorithm>

#include "battle/BulletInfo.h"
#include "battle/EntityController.h"
#include "battle/RealDamge.h"
#include "battle/SplashController.h"
#include "battle/WholePart.h"
#include "core/TemplateHelper.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RoutineScheduler.h"
#include "engine/WaitEndOfFrame.h"
#include "modes/BurstBullet.h"
#include "modes/FireBoltBurstEFfect.h"
#include "modes/GamePlayGroup.h"
#include "modes/IceShardBurstEffect.h"
#include "modes/PlasmaRayBurstEffect.h"
#include "modes/RockSpikeBurstEffect.h"
#include "modes/SmokeBombBurstEffect.h"
#include "modes/TapDamgeConfig.h"
#include "modes/TapDamgeSaveData.h"
#include "modes/ThunderShockBurstEffect.h"
#include "modes/WaterGunBurstEffect.h"
#include "modes/WaveController.h"
#include "modes/WindCanonBurstEffect.h"
#include "state/GameConfig.h"
#include "state/PlayerBattleController.h"

namespace Drovik {

namespace {

// Falls back to Common when there is no tap record, so the stat lookups still have a grade to
// search with.
Grade EquippedGrade() {
    auto record = _BaseBehaviour::TapData();
    return record ? record->AmmunitionEquipped()->grade : Grade::Common;
}

/// Still fighting in the running wave: a caught enemy that died, was recycled or left the wave
/// since the burst was fired takes no effect.
bool StillInWave(EntityController* entity) {
    if (!entity || !entity->node()->activeInHierarchy()) return false;
    WaveController* waves = _BaseBehaviour::Wave();
    if (!waves) return false;
    const bool listed = std::any_of(waves->enemies.begin(), waves->enemies.end(),
                                    [entity](const auto& ref) { return ref.get() == entity; });
    // Being in the wave's list is not enough: the entity must also be in the global list of live
    // ones.
    const auto& live = EntityController::entities();
    return listed &&
           std::any_of(live.begin(), live.end(), [entity](const auto& ref) { return ref.get() == entity; });
}

// The effect class is fixed by the template argument, which lets BurstEffect pass each version to
// `toCaught` as a plain function. It adds a component on every call and does not look for an
// earlier one.
template <class Effect>
void Attach(engine::Node* target, AmmunitionType type, Grade grade, const std::string& visual) {
    target->AddComponent<Effect>()->SetData(type, grade, visual);
}

}  // namespace

const BurstData* AmmunitionBurst::Row() const {
    std::shared_ptr<const GameConfig> config = Config();
    return config && config->tapDamgeConfig ? config->tapDamgeConfig->GetBurstData(type) : nullptr;
}

// The grade is read at each call, so equipping other ammunition changes radius and effect strength
// from the next call on.
const BurstStat* AmmunitionBurst::StatRow() const {
    const BurstData* row = Row();
    return row ? row->GetBurstStat(EquippedGrade()) : nullptr;
}

BigInteger AmmunitionBurst::statEffect() const {
    const BurstStat* stat = StatRow();
    return stat ? BigInteger(WholePart(stat->statEffect)) : BigInteger(0);
}

// The radius in hundredths of a unit; OnBurst divides it by 100, so 250 means 2.5 units.
BigInteger AmmunitionBurst::aoe() const {
    const BurstStat* stat = StatRow();
    return stat ? BigInteger(WholePart(stat->aoe)) : BigInteger(0);
}

float AmmunitionBurst::mulitply() const {
    const BurstData* row = Row();
    return row ? row->burstMultiply : 0;
}

void AmmunitionBurst::OnBurst(engine::Vector3 position) {
    const BigInteger radiusHundredths = aoe();
    const float radius = static_cast<float>(radiusHundredths.ToDouble()) / 100.0f;
    if (radiusHundredths > 0) {
        splashInfo = std::make_shared<FightInfo>();
        splashInfo->maxAttackRange = radius;
        PlayerBattleController* player = PlayerBattle();
        const BigInteger attack = player ? player->GetTapDamgeAttackValue() : BigInteger(0);
        // The multiplier is turned into whole hundredths because the attack value is a BigInteger.
        // With 1.5 and an attack of 200, this gives 200 * 150 / 100 = 300. Multiplying before
        // dividing keeps the fraction's share.
        splashInfo->damage->physicDamage = attack * WholePart(mulitply() * 100) / 100;
    } else {
        // A burst without a radius carries no splash, never the previous burst's.
        splashInfo = nullptr;
    }

    // The targets of the elemental effect are chosen now, around the burst position, not when the
    // bullet ends. Enemies that walk in later are not added, and those exactly at the radius
    // count. Refs are kept because an enemy may be gone by then.
    std::vector<engine::Ref<EntityController>> caught;
    if (Drovik::WaveController* waves = Wave())
        for (const auto& ref : waves->enemies)
            if (EntityController* enemy = ref.get();
                enemy && engine::Vector3::Distance(enemy->transform().position(), position) <= radius)
                caught.emplace_back(enemy);

    engine::Node* instance = TemplateHelper::Clone(prefab);
    auto* projectile = instance ? instance->GetComponent<BurstBullet>() : nullptr;
    if (!projectile) {
        engine::Log::Error("AmmunitionBurst: the burst template has no burst bullet; no burst");
        if (instance) TemplateHelper::Destroy(instance);
        return;
    }
    instance->transform().SetPosition(position);
    std::shared_ptr<const GameConfig> config = Config();
    const AmmunitionDisplay* display =
        config && config->tapDamgeConfig ? config->tapDamgeConfig->GetAmmunitionDisplay(type) : nullptr;
    // Without a display row or a burst prefab the bullet keeps its template's own setup and is
    // still fired.
    if (display && !display->burstPrefab.empty())
        projectile->SetData(type, display->burstPrefab, display->burstTime, position);

    // The bullet gets default info and damage objects of its own; the burst's computed damage
    // travels in `splashInfo`.
    projectile->SetBulletInfo(std::make_shared<BulletInfo>());
    projectile->SetDamage(std::make_shared<RealDamge>());
    // The bullet takes the tag of the node that fires it, in place of the template's.
    instance->SetTag(node()->tag());
    engine::Ref<AmmunitionBurst> self(this);
    // Set before Shoot, so the handler is in place however soon the bullet ends. Both callbacks
    // hold a Ref to this component and do nothing once it is destroyed, and `caught` is copied
    // into them because OnBurst has returned by then.
    projectile->SetEndShoot([self, caught](engine::Node* ended) {
        AmmunitionBurst* burst = self.get();
        if (!burst) return;
        burst->EndShoot(ended, [self, caught] {
            if (AmmunitionBurst* owner = self.get()) engine::StartRoutine(owner, owner->BurstEffect(caught));
        });
    });
    projectile->Shoot(engine::Vector3::up());
}

void AmmunitionBurst::EndShoot(engine::Node* bullet, const std::function<void()>& action) {
    // A burst with no radius stops here, so it has no splash, no camera shake and no elemental
    // effect either, because `action` is what starts BurstEffect.
    if (!splashInfo || !bullet) return;
    bullet->AddComponent<SplashController>()->SetInfo(splashInfo);
    if (GamePlayGroup* group = GamePlay()) group->CameraShake();
    if (action) action();
}

// `caught` is taken by value so that the coroutine owns its list across the wait, after the
// callback that started it has returned.
engine::Routine AmmunitionBurst::BurstEffect(std::vector<engine::Ref<EntityController>> caught) {
    // Enemies that die or leave the wave during the rest of this frame are then filtered out by
    // StillInWave.
    co_await engine::WaitEndOfFrame();
    // Read again after the wait, so the effect takes the grade equipped at this moment, while the
    // radius and damage were worked out in OnBurst.
    const Grade grade = EquippedGrade();
    const AmmunitionType element = type;
    auto toCaught = [&](auto attach, const std::string& visual) {
        for (const auto& ref : caught)
            if (EntityController* enemy = ref.get(); StillInWave(enemy)) attach(enemy->node(), element, grade, visual);
    };
    GamePlayGroup* group = GamePlay();
    EntityController* ship = group ? group->ship.get() : nullptr;
    // Five elements act on the caught enemies, WaterGun and RockSpike on the ship, and WindCannon
    // on every aircraft present. The last three ignore `caught`, so they take effect even when no
    // enemy was in range.
    switch (element) {
        case AmmunitionType::FireBolt: toCaught(Attach<FireBoltBurstEFfect>, fireEffect); break;
        case AmmunitionType::IceShard: toCaught(Attach<IceShardBurstEffect>, iceEffect); break;
        case AmmunitionType::ThunderShock: toCaught(Attach<ThunderShockBurstEffect>, thunderEffect); break;
        case AmmunitionType::PlasmaRay: toCaught(Attach<PlasmaRayBurstEffect>, plasmaEffect); break;
        case AmmunitionType::SmokeBomb: toCaught(Attach<SmokeBombBurstEffect>, smokeEffect); break;
        case AmmunitionType::WaterGun:
            if (ship) Attach<WaterGunBurstEffect>(ship->node(), element, grade, "");
            break;
        case AmmunitionType::WindCannon:
            if (group)
                for (const auto& ref : group->aircrafts)
                    if (EntityController* aircraft = ref.get())
                        Attach<WindCanonBurstEffect>(aircraft->node(), element, grade, windEffect);
            break;
        case AmmunitionType::RockSpike:
            if (ship) Attach<RockSpikeBurstEffect>(ship->node(), element, grade, shield);
            break;
        default: break;
    }
}

}  // namespace Drovik

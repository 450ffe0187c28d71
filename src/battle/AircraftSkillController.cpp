/*
 * Fires an accessory skill's projectiles when its cool-down runs out. GetTarget drives it:
 * UseSkill prepares the splash record and calls FireAt per target, and each projectile reports
 * back to EndShoot, which attaches the splash. Damage comes from the virtual `dmg`, which the
 * attack skill derives from the aircraft's gun, so the object must keep its place in the
 * hierarchy.
 */
#include "battle/AircraftSkillController.h"

#include <algorithm>

#include "battle/AccessoryEffect.h"
#include "battle/AircraftController.h"
#include "battle/AttackSkillController.h"
#include "battle/BaseBulletController.h"
#include "battle/BomberSkillController.h"
#include "battle/BulletInfo.h"
#include "battle/Damage.h"
#include "battle/EntityController.h"
#include "battle/IOnShoot.h"
#include "battle/RealDamge.h"
#include "battle/ShootController.h"
#include "battle/SplashController.h"
#include "core/TemplateHelper.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "modes/GamePlayGroup.h"
#include "state/MissingRowLog.h"

using Drovik::BigInteger;

void AircraftSkillController::GetTarget(const std::vector<EntityController*>& list) {
    // An idle skill keeps its cool-down where it was, so it resumes there when switched on.
    if (!isCanUseSkill()) return;
    cooldown -= engine::Time::deltaTime();
    if (cooldown > 0) return;
    UseSkill(list);
    ResetCooldown();
}

// Starts from the full sum, so time overshot on the last frame is not carried over: 5 and 2
// seconds give 7.
void AircraftSkillController::ResetCooldown() { cooldown = timeCooldown + duration; }

void AircraftSkillController::UseSkill(const std::vector<EntityController*>& list) {
    if (list.empty()) return;
    if (aoe > 0) {
        // A new record per use, rather than an edit of the last one, which earlier splashes may
        // still hold. An `aoe` of 150 gives a range of 1.5.
        auto splash = std::make_shared<FightInfo>();
        splash->maxAttackRange = aoe / 100;
        splash->damage = std::make_shared<Damage>();
        splash->damage->physicDamage = dmg();
        splashInfo = std::move(splash);
    }
    // A negative count is raised to 0 before the cast, which would otherwise make it huge. Asking
    // for 3 with 2 in the list fires 2.
    const size_t shots = std::min(static_cast<size_t>(std::max(numberTarget, 0)), list.size());
    for (size_t i = 0; i < shots; ++i)
        if (EntityController* target = list[i]) FireAt(*target);
}

BaseBulletController* AircraftSkillController::FireAt(EntityController& target) {
    engine::Node* clone = Drovik::TemplateHelper::Clone(bulletPrefab);
    auto* bullet = clone ? clone->GetComponent<BaseBulletController>() : nullptr;
    if (!bullet) {
        engine::Log::Error(name() + ": the skill's projectile template \"" + bulletPrefab + "\" has no bullet");
        if (clone) Drovik::TemplateHelper::Destroy(clone);
        return nullptr;
    }
    const engine::Node* muzzle = tran_shoot.get();
    bullet->transform().SetPosition(muzzle ? muzzle->transform().position() : transform().position());
    auto record = std::make_shared<BulletInfo>();
    record->aoe = aoe;
    record->speed = bulletSpd;
    bullet->SetBulletInfo(std::move(record));
    clone->SetTag(node()->tag());
    auto attack = std::make_shared<RealDamge>();
    attack->physicDamage = dmg();
    bullet->SetDamage(attack);
    // A projectile may outlive the skill, so the callback goes through a reference that can turn
    // up empty.
    engine::Ref<AircraftSkillController> self(this);
    bullet->SetEndShoot([self](engine::Node* ended) {
        if (AircraftSkillController* skill = self.get()) skill->EndShoot(ended);
    });
    // The hooks sit on the parent object and run once the projectile is set up but before it is
    // launched.
    if (engine::Node* owner = node()->parent())
        for (IOnShoot* hook : owner->GetComponents<IOnShoot>()) hook->OnShoot(clone, &target.transform(), *attack);
    bullet->Shoot(&target.transform());
    return bullet;
}

void AircraftSkillController::EndShoot(engine::Node* bullet) {
    if (!bullet || !splashInfo) return;
    bullet->AddComponent<SplashController>()->SetInfo(splashInfo);
    if (Drovik::GamePlayGroup* group = GamePlay()) group->CameraShake();
}

BigInteger AircraftSkillController::AircraftAttack() const {
    const engine::Node* parent = node()->parent();
    // The skill hangs under the fighter object, which hangs under the aircraft's root; another
    // nesting finds no gun and yields 0.
    const engine::Node* root = parent ? parent->parent() : nullptr;
    const auto* aircraft = root ? root->GetComponent<AircraftController>() : nullptr;
    const ShootController* gun = aircraft ? aircraft->shoot() : nullptr;
    if (!gun || !gun->info || !gun->info->damage) {
        Drovik::MissingRowLog::Report(name() + ": no aircraft gun two levels up; the skill deals nothing");
        return 0;
    }
    return gun->info->damage->physicDamage;
}

BigInteger AttackSkillController::dmg() const {
    const BigInteger attack = AircraftAttack();
    const std::optional<BigInteger> effect = AccessoryEffect::WhileEquipped(ACCESSORY_ID);
    // The effect is a percentage: an attack of 200 with an effect of 150 deals 300. Without an
    // effect the plain attack stands.
    return effect ? attack * *effect / 100 : attack;
}

// Equipment alone decides; the base class's flag is not read here.
bool AttackSkillController::isCanUseSkill() const { return accessoriesData()->IsEquipAccessories(ACCESSORY_ID); }

bool BomberSkillController::isCanUseSkill() const { return accessoriesData()->IsEquipAccessories(ACCESSORY_ID); }

/*
 * Drives a ship skill from the target feed. Each call of GetTarget charges the cool-down and, once
 * it is out and the level suffices, prepares the splash, runs the subclass's UseSkill, opens the
 * active phase and restarts the cool-down. UpdateSkill then ends that phase from the frame loop,
 * independently of targets. Projectiles are cloned, given the row's numbers and the skill's
 * damage, and come back through EndShoot, which reads the shared splashInfo. A missing skill row
 * reads as zero or not usable, so the skill rests instead of failing.
 */
#include "battle/SkillShotController.h"

#include <charconv>
#include <string>

#include "battle/BaseBulletController.h"
#include "battle/BulletInfo.h"
#include "battle/Damage.h"
#include "battle/EntityController.h"
#include "battle/RealDamge.h"
#include "battle/SplashController.h"
#include "battle/WholePart.h"
#include "core/NumberHelper.h"
#include "core/TemplateHelper.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "modes/GamePlayGroup.h"
#include "state/BattleSaveData.h"
#include "state/DataConfig.h"
#include "state/FleetController.h"
#include "state/GameConfig.h"
#include "state/MissingRowLog.h"
#include "state/PlayerBattleController.h"
#include "state/PlayerInfo.h"
#include "state/PlayerShipConfig.h"
#include "state/PlayerShipSkillData.h"

using Drovik::BigInteger;
using Drovik::MissingRowLog;

// The result points into the config's ship table and owns nothing. The local shared_ptr is
// released on return, so use the row at once and do not store it.
const Drovik::PlayerShipSkillData* SkillShotController::EquippedSkillData() {
    std::shared_ptr<const Drovik::GameConfig> config = Config();
    const Drovik::PlayerShipConfig* ships =
        config && config->dataConfig ? config->dataConfig->playerShipConfig.get() : nullptr;
    const int32_t id = BattleData()->equippedItem.shipId;
    const Drovik::PlayerShipData* ship = ships ? ships->GetPlayerShipData(id) : nullptr;
    if (!ship) {
        MissingRowLog::Report("SkillShotController: no flagship row " + std::to_string(id) + "; the skill rests");
        return nullptr;
    }
    return &ship->skillData;
}

int32_t SkillShotController::numberTarget() const {
    const auto* row = shipSkillData();
    return row ? row->skillProjectile : 0;
}

float SkillShotController::aoe() const {
    const auto* row = shipSkillData();
    return row ? row->skillAoe : 0;
}

float SkillShotController::duration() const {
    const auto* row = shipSkillData();
    return row ? row->duration : 0;
}

// Reaching levelUnlock exactly is enough. A missing row answers false, which keeps ChargeAndCheck
// from allowing a use.
bool SkillShotController::isCanUseSkill() const {
    const auto* row = shipSkillData();
    return row && BattleData()->GetPlayerShipLevel() >= row->levelUnlock;
}

BigInteger SkillShotController::SkillMultiplyValue(float skillMultiply) {
    // The shortest text that reads back as the same float: 2.9 is "2.9", not 2.900000095.
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, skillMultiply);
    if (error != std::errc{}) return 0;
    return Drovik::NumberHelper::ToBigInt(std::string_view(text, static_cast<size_t>(end - text)));
}

// Attack 100 with a multiplier of 2.9 gives 100 × 2 = 200 before the skill factors; a multiplier
// below 1 gives 0. Without a row or player numbers the result is 0.
BigInteger SkillShotController::dmg() const {
    Drovik::PlayerBattleController* player = PlayerBattle();
    const auto* row = shipSkillData();
    if (!row) return 0;
    if (!player || !player->playerInfo || !player->playerInfo->fightInfo) {
        MissingRowLog::Report("SkillShotController: no player numbers; the skill deals nothing");
        return 0;
    }
    const BigInteger attack = player->playerInfo->fightInfo->damage->physicDamage;
    return player->GetSkillDamage(attack * SkillMultiplyValue(row->skillMultiply));
}

// Starts at 1, so the product built on it is not zero when no aircraft count. Attacks of 30 and 50
// give 81. Negative ids are skipped, and an aircraft without damage numbers adds nothing.
BigInteger SkillShotController::AircraftAttackSum() {
    BigInteger sum = 1;
    for (int32_t id : BattleData()->equippedItem.aircrafts) {
        if (id < 0) continue;
        Drovik::FleetController* fleet = Fleet();
        if (!fleet) {
            MissingRowLog::Report("SkillShotController: no fleet aggregator for the equipped aircraft");
            break;
        }
        if (auto shot = fleet->GetAircraftDamge(id); shot && shot->damage) sum += shot->damage->physicDamage;
    }
    return sum;
}

BigInteger SkillShotController::AircraftSkillDamage() {
    Drovik::PlayerBattleController* player = PlayerBattle();
    if (!player) {
        MissingRowLog::Report("SkillShotController: no player aggregator for the aircraft-borne skill damage");
        return 0;
    }
    const auto* row = EquippedSkillData();
    // Without a row the multiplier falls back to 1, unlike dmg, which then returns 0. A sum of 81
    // with a multiplier of 2.9 gives 81 × 2 = 162 before the factors.
    const int32_t multiply = row ? WholePart(row->skillMultiply) : 1;
    // The factors apply to the product: truncating before the multiplier would lose its share.
    return player->GetSkillDamage(AircraftAttackSum() * multiply);
}

void SkillShotController::Start() { durationRemain = duration(); }

void SkillShotController::Update() { UpdateSkill(); }

bool SkillShotController::ChargeAndCheck() {
    if (cooldown > 0) cooldown -= engine::Time::deltaTime();
    return cooldown <= 0 && isCanUseSkill();
}

void SkillShotController::PrepareSplash() {
    const float radius = aoe();
    if (radius <= 0) return;
    // A new record is made instead of changing the old one, so a holder of the previous record
    // keeps its numbers. The row's radius is divided by 100 here: 150 becomes a range of 1.5. The
    // damage is fixed at this moment.
    auto splash = std::make_shared<FightInfo>();
    splash->maxAttackRange = radius / 100;
    splash->damage = std::make_shared<Damage>();
    splash->damage->physicDamage = dmg();
    splashInfo = std::move(splash);
}

void SkillShotController::GetTarget(const std::vector<EntityController*>& list) {
    if (!ChargeAndCheck()) return;
    // The splash must be ready before UseSkill, because a projectile that ends early reads
    // splashInfo in EndShoot.
    PrepareSplash();
    UseSkill(list, 0);
    isUsingSkill = true;
    durationRemain = duration();
    // The cool-down starts together with the active phase, not after it: with a cool-down of 10
    // and a duration of 3, 7 seconds remain when the phase ends.
    ResetSkill();
}

void SkillShotController::UseSkill(const std::vector<EntityController*>& /*list*/, int32_t /*index*/) {}

void SkillShotController::ResetSkill() {
    const auto* row = shipSkillData();
    cooldown = row ? row->cooldown : 0;
}

void SkillShotController::ResetSkillAfterDuration() {
    const auto* row = shipSkillData();
    // With a cool-down of 10 and a duration of 3 this sets 13, so the full 10 remain once the
    // duration has passed.
    cooldown = row ? row->cooldown + row->duration : 0;
}

void SkillShotController::UpdateSkill() {
    if (!isUsingSkill) return;
    durationRemain -= engine::Time::deltaTime();
    // Switched on before the time check, so the node is activated even in the frame that ends the
    // phase; the lines below then switch it off again.
    if (engine::Node* effect = effectSkill.get()) effect->SetActive(true);
    if (durationRemain > 0) return;
    if (engine::Node* effect = effectSkill.get()) effect->SetActive(false);
    isUsingSkill = false;
}

void SkillShotController::EndShoot(engine::Node* bullet) {
    // Uses whichever splash record is current when the bullet ends, not when it was fired. With no
    // record there is no camera shake either.
    if (!bullet || !splashInfo) return;
    bullet->AddComponent<SplashController>()->SetInfo(splashInfo);
    ShakeCamera();
}

BaseBulletController* SkillShotController::CloneProjectile() { return CloneProjectile(bulletPrefab); }

BaseBulletController* SkillShotController::CloneProjectile(const std::string& templateName) {
    engine::Node* clone = Drovik::TemplateHelper::Clone(templateName);
    if (!clone) return nullptr;
    auto* bullet = clone->GetComponent<BaseBulletController>();
    if (!bullet) {
        engine::Log::Error(name() + ": the skill's projectile template \"" + templateName + "\" has no bullet");
        // A clone without a bullet is given back here, because the caller receives only null and
        // could not release it.
        Drovik::TemplateHelper::Destroy(clone);
    }
    return bullet;
}

void SkillShotController::SetUpProjectile(BaseBulletController& bullet, engine::Vector3 start,
                                          const BigInteger& damage, bool withEnd) {
    bullet.transform().SetPosition(start);
    auto record = std::make_shared<BulletInfo>();
    // The radius is passed on as the row has it; only the splash range is divided by 100.
    record->aoe = aoe();
    const auto* row = shipSkillData();
    record->speed = row ? row->speed : 0;
    bullet.SetBulletInfo(std::move(record));
    bullet.node()->SetTag(node()->tag());
    auto attack = std::make_shared<RealDamge>();
    attack->physicDamage = damage;
    bullet.SetDamage(std::move(attack));
    if (!withEnd) return;
    // The projectile can outlive this skill, so the callback holds a Ref and does nothing once the
    // skill is gone; a raw this would dangle.
    engine::Ref<SkillShotController> self(this);
    bullet.SetEndShoot([self](engine::Node* ended) {
        if (SkillShotController* skill = self.get()) skill->EndShoot(ended);
    });
}

// Only places and equips the bullet. Launching it is left to the caller, who must check for null
// first.
BaseBulletController* SkillShotController::FireProjectile() {
    BaseBulletController* bullet = CloneProjectile();
    if (bullet) SetUpProjectile(*bullet, MuzzlePosition(), dmg());
    return bullet;
}

engine::Vector3 SkillShotController::MuzzlePosition() {
    if (const engine::Node* muzzle = tran_shoot.get()) return muzzle->transform().position();
    return transform().position();
}

void SkillShotController::ShakeCamera() {
    if (Drovik::GamePlayGroup* group = GamePlay()) group->CameraShake();
}

std::vector<engine::Ref<EntityController>> SkillShotController::Keep(const std::vector<EntityController*>& list) {
    std::vector<engine::Ref<EntityController>> kept;
    kept.reserve(list.size());
    for (EntityController* entity : list) kept.emplace_back(entity);
    return kept;
}

bool SkillShotController::InPlay(const engine::Ref<EntityController>& entity) {
    // The Ref is resolved first, since an entity that is gone has no node to ask.
    const EntityController* alive = entity.get();
    return alive && alive->node()->activeInHierarchy();
}

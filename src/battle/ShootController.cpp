/*
 * Builds a ship's shot record and fires bullets from it. OnInitStat picks a builder by the owner's
 * `typeShip`, scales the attack speed, sets the muzzle and stores the record through SetInfo.
 * Attack aims, clones the bullet template, fills the bullet, runs the hooks and launches it. When
 * the bullet reports its end, EndShoot adds the splash if the record has one. Attack does nothing
 * while `info` is empty, so a record must be in place first.
 */
#include "battle/ShootController.h"

#include <algorithm>
#include <string>

#include "battle/ArcBulletInfo.h"
#include "battle/BaseBulletController.h"
#include "battle/EffectAttackController.h"
#include "battle/IOnShoot.h"
#include "battle/ISoundEffect.h"
#include "battle/SkillShotController.h"
#include "battle/SplashController.h"
#include "core/NumberHelper.h"
#include "core/TemplateHelper.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "modes/EnemyConfig.h"
#include "modes/ExpeditionsConfig.h"
#include "modes/WaveController.h"
#include "state/BattleSaveData.h"
#include "state/DataConfig.h"
#include "state/FleetController.h"
#include "state/GameConfig.h"
#include "state/MergeShipConfig.h"
#include "state/MissingRowLog.h"
#include "state/PlayerBattleController.h"
#include "state/PlayerInfo.h"

using Drovik::BigInteger;
using Drovik::MissingRowLog;
using Drovik::NumberHelper;

namespace {

constexpr float MAIN_SHIP_RANGE = 4;
constexpr float GEM_BOSS_RANGE = 3;
constexpr float MAIN_SHIP_AIRCRAFT_SPEED = 5;
constexpr float MAIN_SHIP_AIRCRAFT_RANGE = 2;
// Both siege values serve the hydra as well.
constexpr float SIEGE_SPEED = 1;
constexpr float SIEGE_RANGE = 5;

const Drovik::DataConfig* Tables() {
    std::shared_ptr<const Drovik::GameConfig> config = Drovik::_BaseBehaviour::Config();
    return config ? config->dataConfig.get() : nullptr;
}

const Drovik::EnemyConfig* Enemies() {
    const Drovik::DataConfig* tables = Tables();
    return tables ? tables->enemyConfig.get() : nullptr;
}

const Drovik::ExpeditionsConfig* Expeditions() {
    const Drovik::DataConfig* tables = Tables();
    return tables ? tables->expeditionConfig.get() : nullptr;
}

// A shooter's own record from a table's template, with a damage of `physic` alone (enemies
// never crit).
std::shared_ptr<ShootInfo> FromTemplate(const std::shared_ptr<ShootInfo>& templateRecord, const BigInteger& physic) {
    // A missing template gives a default record, so the result can be used without a null check.
    auto record = templateRecord ? ShootInfo::FromTemplate(*templateRecord) : std::make_shared<ShootInfo>();
    // A new Damage replaces the copied one, so writing the attack here can't change the template's
    // numbers.
    record->damage = std::make_shared<Damage>();
    record->damage->physicDamage = physic;
    return record;
}

// A wave enemy or boss: the wave row's attack less the accessories' cut (at least 1), the
// kind row's speed (less its cut) and range, both rows' numbers in hundredths.
std::shared_ptr<ShootInfo> WaveShot(const Drovik::EnemyShip* row, const std::string& waveAtk) {
    auto accessories = Drovik::_BaseBehaviour::accessoriesData();
    // Multiplying before dividing keeps the cut from being rounded away: an attack of 250 with a
    // cut of 20 is 250 * 80 / 100 = 200.
    BigInteger atk = NumberHelper::ToBigInt(waveAtk) * (100 - accessories->enemyAtkDecrease) / 100;
    if (atk < 1) atk = 1;
    // Enemies() isn't checked because WaveRecord calls this only after finding a row in that
    // table.
    auto record = FromTemplate(Enemies()->shootInfoDefault, atk);
    // A row speed of 200 with a cut of 20 gives 2 * 80 / 100 = 1.6.
    record->attackSpeed =
        row->atkSpeed / 100 * static_cast<float>(100 - accessories->enemySpeedDecrease) / 100;
    record->maxAttackRange = row->atkRange / 100;
    return record;
}

// A merge ship or an aircraft: the fleet aggregator's shot for its id.
std::shared_ptr<ShootInfo> FleetRecord(const EntityController& owner) {
    Drovik::FleetController* fleet = Drovik::_BaseBehaviour::Fleet();
    if (!fleet) {
        MissingRowLog::Report("ShootController: no fleet aggregator for the fleet's shots");
        return nullptr;
    }
    // BuildRecord sends only merge ships and aircraft here, so whatever isn't a merge ship is an
    // aircraft.
    return owner.typeShip == TypeShip::MergeShip ? fleet->GetMergeShipDamge(owner.id)
                                                 : fleet->GetAircraftDamge(owner.id);
}

// A wave enemy or boss, from its kind row and the running wave's attack.
std::shared_ptr<ShootInfo> WaveRecord(const EntityController& owner) {
    const Drovik::EnemyConfig* enemies = Enemies();
    Drovik::WaveController* waves = Drovik::_BaseBehaviour::Wave();
    // This one choice decides both the table the id is looked up in and which of the wave's two
    // attacks is used.
    const bool boss = owner.typeShip == TypeShip::Boss;
    const Drovik::EnemyShip* row =
        enemies ? (boss ? enemies->GetBossData(owner.id) : enemies->GetEnemyData(owner.id)) : nullptr;
    // Speed and range come from the kind row and the attack from the running wave, so a shot can't
    // be built without both.
    if (!row || !waves || !waves->waveData) {
        MissingRowLog::Report("ShootController: no wave row or enemy row " + std::to_string(owner.id));
        return nullptr;
    }
    return WaveShot(row, boss ? waves->waveData->bossAtk : waves->waveData->enemyAtk);
}

// The gem boss: the boss-fight row's attack at the saved boss level, its boss row's speed.
std::shared_ptr<ShootInfo> GemBossRecord(const EntityController& owner) {
    const Drovik::EnemyConfig* enemies = Enemies();
    const Drovik::ExpeditionsConfig* expeditions = Expeditions();
    const Drovik::EnemyShip* row = enemies ? enemies->GetBossData(owner.id) : nullptr;
    const Drovik::ExpBossFight* level =
        expeditions ? expeditions->GetBossFightData(Drovik::_BaseBehaviour::BattleData()->expeditionSave.bossLevel)
                    : nullptr;
    // Finding a boss row also proves that `enemies` is set, which the template access below relies
    // on.
    if (!row || !level) {
        MissingRowLog::Report("ShootController: no boss-fight row for the gem boss " + std::to_string(owner.id));
        return nullptr;
    }
    auto record = FromTemplate(enemies->shootInfoDefault, NumberHelper::ToBigInt(level->atk));
    record->maxAttackRange = GEM_BOSS_RANGE;
    record->attackSpeed = row->atkSpeed / 100;
    return record;
}

// The main ship's own aircraft: the merge ships' shot template with the skill damage.
std::shared_ptr<ShootInfo> MainShipAircraftRecord() {
    std::shared_ptr<const Drovik::GameConfig> config = Drovik::_BaseBehaviour::Config();
    // Without a merge ship config the shot starts from a default record; damage, speed and range
    // are set here either way.
    auto record = FromTemplate(config->mergeShipConfig ? config->mergeShipConfig->shootInfoDefault : nullptr,
                               SkillShotController::AircraftSkillDamage());
    record->attackSpeed = MAIN_SHIP_AIRCRAFT_SPEED;
    record->maxAttackRange = MAIN_SHIP_AIRCRAFT_RANGE;
    return record;
}

// The siege base or the hydra: the attack of the running expedition level's row.
std::shared_ptr<ShootInfo> ExpeditionRecord(const EntityController& owner) {
    const Drovik::ExpeditionsConfig* expeditions = Expeditions();
    Drovik::WaveController* waves = Drovik::_BaseBehaviour::Wave();
    // With no wave controller the lookup runs for level 0, and a missing row is then reported
    // below.
    const int32_t level = waves ? waves->expeditionLevel : 0;
    const std::string* atk = nullptr;
    if (expeditions && owner.typeShip == TypeShip::ExpeditionBaseSiege) {
        if (const auto* siege = expeditions->GetBaseSiegeData(level)) atk = &siege->atk;
    } else if (expeditions) {
        if (const auto* hydra = expeditions->GetHydraAssaultData(level)) atk = &hydra->atk;
    }
    // The enemy table is needed too, because its shot template is the base of the record.
    if (!atk || !Enemies()) {
        MissingRowLog::Report("ShootController: no expedition row for level " + std::to_string(level));
        return nullptr;
    }
    auto record = FromTemplate(Enemies()->shootInfoDefault, NumberHelper::ToBigInt(*atk));
    record->attackSpeed = SIEGE_SPEED;
    record->maxAttackRange = SIEGE_RANGE;
    return record;
}

}  // namespace

void ShootController::SetFightInfo(std::shared_ptr<FightInfo> value) {
    if (!value) return;
    // The value is copied into a new record based on the current one, so anyone still holding the
    // old record sees no change.
    auto record = info ? ShootInfo::FromTemplate(*info) : std::make_shared<ShootInfo>();
    value->Copy(*record);
    SetInfo(std::move(record));
}

// An increase of 50 stores 150, one and a half times the speed; a negative one is held at 100, so
// this can't slow the ship. A later call replaces the earlier value, and the record in use keeps
// its speed until OnInitStat builds the next.
void ShootController::IncreaseAttackSpeed(int32_t increase) { mulitply = std::max(100, 100 + increase); }

void ShootController::OnUpLevel(int32_t level) { FightController<ShootInfo>::OnUpLevel(level); }

void ShootController::OnInitStat() {
    EntityController* owner = Entity();
    if (!owner) {
        engine::Log::Error(name() + ": a shooter without an entity has no numbers to build");
        return;
    }
    std::shared_ptr<ShootInfo> record = BuildRecord(*owner);
    // When no record can be built, the previous one and the muzzle stay as they are.
    if (!record) return;
    record->attackSpeed = record->attackSpeed * static_cast<float>(mulitply) / 100;
    engine::Node* muzzle = Muzzle();
    muzzle->transform().SetLocalPosition(record->tran_Pos);
    // Sets the muzzle back to the record's angle, undoing the turn that Aim gave it until the next
    // attack.
    muzzle->transform().SetRotation(engine::Quaternion::Euler(0, 0, record->angleShoot));
    SetInfo(std::move(record));
}

// An update repeats the whole build, which is also when a new `mulitply` takes effect.
void ShootController::OnUpdateStat() { OnInitStat(); }

std::shared_ptr<ShootInfo> ShootController::BuildRecord(EntityController& owner) {
    switch (owner.typeShip) {
        case TypeShip::MainShip: return MainShipRecord();
        case TypeShip::MergeShip:
        case TypeShip::Aircraft: return FleetRecord(owner);
        case TypeShip::Enemy:
        case TypeShip::Boss: return WaveRecord(owner);
        case TypeShip::ExpeditionGemBoss: return GemBossRecord(owner);
        case TypeShip::ExpeditionCrystalBoss: return CrystalBossRecord();
        case TypeShip::MainShipAircraft: return MainShipAircraftRecord();
        case TypeShip::ExpeditionBaseSiege:
        case TypeShip::ExpeditionHydra: return ExpeditionRecord(owner);
    }
    return nullptr;
}

std::shared_ptr<ShootInfo> ShootController::MainShipRecord() {
    Drovik::PlayerBattleController* player = PlayerBattle();
    if (!player || !player->playerInfo || !player->playerInfo->fightInfo) {
        MissingRowLog::Report("ShootController: no player numbers for the main ship");
        return nullptr;
    }
    // Works on a copy, so the range set here and the speed scaling in OnInitStat don't write into
    // the player's own numbers.
    auto record = std::make_shared<ShootInfo>(*player->playerInfo->fightInfo);
    record->maxAttackRange = MAIN_SHIP_RANGE;
    if (engine::Node* circle = circleAttackRange.get())
        circle->transform().SetLocalScale({2 * MAIN_SHIP_RANGE, 2 * MAIN_SHIP_RANGE, 1});
    return record;
}

std::shared_ptr<ShootInfo> ShootController::CrystalBossRecord() {
    // The first record is kept because OnInitStat puts the scaled copy into `info`. Building from
    // `info` each time would compound the multiplier: at 150, a speed of 1 would become 1.5, then
    // 2.25.
    if (!m_templateRecord) m_templateRecord = info ? info : std::make_shared<ShootInfo>();
    return std::make_shared<ShootInfo>(*m_templateRecord);
}

// Makes the muzzle on first need and remembers it, so later calls return the same node.
engine::Node* ShootController::Muzzle() {
    if (engine::Node* muzzle = tran_Shoot.get()) return muzzle;
    engine::Node* made = node()->AddChild("tran_Shoot");
    tran_Shoot = made;
    return made;
}

void ShootController::Aim(engine::Transform& target) {
    engine::Transform& muzzle = Muzzle()->transform();
    // An arc shot keeps the muzzle's angle and changes its height instead. At distance 10 a muzzle
    // pointing straight up gives 10 * 1 * 0.1 = 1; one pointing sideways or down gives 0.
    if (auto arc = std::dynamic_pointer_cast<ArcBulletInfo>(info->bulletInfo)) {
        arc->height =
            std::max(0.0f, engine::Vector3::Distance(muzzle.position(), target.position()) * muzzle.up().y * 0.1f);
        return;
    }
    const engine::Vector3 toward = target.position() - transform().position();
    // A target exactly on the ship gives no direction, so the muzzle keeps its last one.
    if (toward.sqrMagnitude() > 0) muzzle.SetUp(toward);
}

void ShootController::Attack(engine::Transform* target, std::shared_ptr<RealDamge> damage, bool isMiss) {
    if (!target || isStun || !info || !damage) return;
    // Must come before the bullet is placed, since the bullet copies the muzzle's rotation.
    Aim(*target);
    if (engine::ParticleSystem* effect = fireEffect.get()) effect->Play();
    engine::Transform& muzzle = Muzzle()->transform();
    engine::Node* bullet = Drovik::TemplateHelper::Clone(bulletPrefab);
    if (bullet) {
        bullet->transform().SetPosition(muzzle.position());
        bullet->transform().SetRotation(muzzle.rotation());
    }
    auto* shot = bullet ? bullet->GetComponent<BaseBulletController>() : nullptr;
    // Covers both a failed clone and a template without the bullet component; in the second case
    // the clone is destroyed so that it doesn't stay in the scene.
    if (!shot) {
        engine::Log::Error(name() + ": the bullet template \"" + bulletPrefab + "\" has no bullet");
        if (bullet) Drovik::TemplateHelper::Destroy(bullet);
        return;
    }
    // Written into the record's bullet info, so the speed also holds for later shots from that
    // record.
    if (isInstantBullet && info->bulletInfo) info->bulletInfo->speed = INSTANT_BULLET_SPEED;
    shot->SetBulletInfo(info->bulletInfo);
    bullet->SetTag(node()->tag());
    // Set before the bullet receives the record and before the hooks read it.
    damage->isMiss = isMiss;
    shot->SetDamage(damage);
    // The bullet may end after its shooter is gone; the reference then yields null and no splash
    // is made.
    engine::Ref<ShootController> self(this);
    shot->SetEndShoot([self](engine::Node* ended) {
        if (ShootController* shooter = self.get()) shooter->EndShoot(ended);
    });
    // Searching from the parent also finds hooks on the ship and on the shooter's sibling nodes.
    // They run before the launch, so they can still change the bullet.
    engine::Node* hooks = node()->parent() ? node()->parent() : node();
    for (IOnShoot* hook : hooks->GetComponentsInChildren<IOnShoot>()) hook->OnShoot(bullet, target, *damage);
    if (info->fightBattleEffect) bullet->AddComponent<EffectAttackController>()->fightBattleEffect = info->fightBattleEffect;
    shot->Shoot(target);
    PlaySoundShoot();
}

void ShootController::EndShoot(engine::Node* bullet) {
    // Uses the record held when the bullet ends, not the one it was fired with, so a rebuild
    // during the flight changes the splash.
    if (!bullet || !info || !info->splashInfo) return;
    auto* splash = bullet->AddComponent<SplashController>();
    const float range = info->splashInfo->maxAttackRange;
    // Multiplies the bullet's existing scale: 0.5 with a range of 3 becomes 1.5.
    bullet->transform().SetLocalScale(bullet->transform().localScale() * range);
    splash->SetInfo(info->splashInfo);
}

void ShootController::PlaySoundShoot() {
    // Only sounds on the shooter's own node play, unlike the shoot hooks, which are gathered from
    // the parent down.
    for (ISoundEffect* sound : node()->GetComponents<ISoundEffect>()) sound->ShootSound();
}

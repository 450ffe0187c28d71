#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "battle/FightController.h"
#include "battle/IOnStats.h"
#include "battle/ShootInfo.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"

/// The fighter of everything that fires bullets. Builds its record from the player's, the
/// fleet's, the wave's or the expedition's numbers by its entity's kind; each permitted attack
/// clones a bullet from its template at the muzzle, hands it the attack, lets the entity's
/// `IOnShoot` hooks amend it, fires it and plays the shot sound. A shot is fire-and-forget:
/// each bullet calls back `EndShoot` when it ends, which can leave a splash behind.
class ShootController : public FightController<ShootInfo>, public IOnStats {
public:
    using FightController<ShootInfo>::Attack;

    /// The muzzle; made (an empty object under the shooter) when missing at a stat build.
    engine::Ref<engine::Node> tran_Shoot;
    /// Drawn around the main ship to show its range.
    engine::Ref<engine::Node> circleAttackRange;
    /// The bullet template's name (a `BaseBulletController` at its root).
    std::string bulletPrefab;
    engine::Ref<engine::ParticleSystem> fireEffect;
    /// Each shot writes 20 into the shared bullet record's speed.
    bool isInstantBullet = false;
    /// Percent of the attack speed.
    int32_t mulitply = 100;
    /// A stunned shooter fires nothing (and still uses up its permission).
    bool isStun = false;

    void SetBulletPrefab(std::string templateName) { bulletPrefab = std::move(templateName); }
    std::shared_ptr<FightInfo> fightInfo() override { return info; }
    /// Any fight record: a new shot record keeps this one's bullet, muzzle and impact sound
    /// and takes the value's target count, attack speed, damage (shared) and ranges.
    void SetFightInfo(std::shared_ptr<FightInfo> value) override;
    bool IsStun() const { return isStun; }
    void SetIsStun(bool value) { isStun = value; }

    /// Builds and installs the record for the entity's kind.
    void OnInitStat() override;
    /// The same build again, so a stat, level or wave change takes effect at once.
    void OnUpdateStat() override;
    /// The attack-speed percent becomes 100 + increase, never below 100; the next stat build
    /// applies it.
    void IncreaseAttackSpeed(int32_t increase);
    /// The bullet's end: with a splash record, the bullet becomes a splash area of that range.
    virtual void EndShoot(engine::Node* bullet);
    /// `ShootSound` of every `ISoundEffect` on the shooter's object.
    virtual void PlaySoundShoot();
    void OnUpLevel(int32_t level) override;

    static constexpr float INSTANT_BULLET_SPEED = 20;

protected:
    void Attack(engine::Transform* target, std::shared_ptr<RealDamge> damage, bool isMiss) override;

private:
    /// The record of the entity's kind before the attack-speed percent; none (logged) when a
    /// source it needs is missing.
    std::shared_ptr<ShootInfo> BuildRecord(EntityController& owner);
    /// The player's numbers at the main ship's range, which the range circle shows.
    std::shared_ptr<ShootInfo> MainShipRecord();
    /// A copy of the record the crystal boss's template gave.
    std::shared_ptr<ShootInfo> CrystalBossRecord();
    void Aim(engine::Transform& target);
    engine::Node* Muzzle();
    /// The crystal boss keeps the record its template gave; every build starts from it again.
    std::shared_ptr<ShootInfo> m_templateRecord;
};

#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/EntityInfo.h"
#include "battle/IHit.h"
#include "battle/IOnStats.h"
#include "battle/IOnUpLevel.h"
#include "battle/NonEntityController.h"
#include "battle/TypeShip.h"
#include "core/BigInteger.h"
#include "engine/IPoolReset.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"

class HPBar;
class IFighter;
class IGetTargetAuto;
class IGetTargetRange;
class IGetTargetsAuto;
class RealDamge;
class VFXController;

namespace engine {
class Node;
}

/// Every damageable thing of a battle: main ship, merge ships, aircraft, enemies, bosses, the
/// expeditions' ships, the siege base and the hydra. Holds
/// the stat record, resolves the hits that reach it, dispatches its death, and keeps the list
/// of live entities that targeting searches.
///
/// Pooled entities: a component starts only once, so a spawn from a pool registers the entity
/// again and rebinds its death (a new life); an inactive entity (a recycled one included) is
/// not among the live ones.
class EntityController : public NonEntityController,
                         public IHit,
                         public IOnUpLevel,
                         public IOnStats,
                         public engine::IPoolReset {
public:
    /// The table id the spawner gives (enemy or boss row, merge-ship entry, aircraft id).
    int32_t id = 0;
    TypeShip typeShip = TypeShip::MainShip;
    /// The hit-point bar; when unset, the first one under the entity is taken at start.
    engine::Ref<HPBar> hpController;
    engine::Ref<engine::SpriteRenderer> mainSprite;
    /// Called with the entity when it dies.
    std::function<void(EntityController*)> onEntityDie;
    /// Hits are ignored and single-target searches skip the entity.
    bool isInvincible = false;
    bool isStun = false;
    /// Plays its death effect when the entity dies; optional.
    engine::Ref<VFXController> vfxController;
    /// Whether the last hit's damage number is shown as critical.
    bool isCrit = false;
    /// Every resolved hit's total since the component was created, blocks not deducted.
    Drovik::BigInteger totalDamageGet;

    /// The live entities in registration order; one list per world.
    static std::vector<engine::Ref<EntityController>>& entities();

    const std::shared_ptr<EntityInfo>& Info() const { return info; }
    /// Stores the record and fills the bar to its HP (a record of HP 0 dies at once).
    void SetInfo(std::shared_ptr<EntityInfo> value);

    /// Not invincible and not a merge ship.
    bool IsCanBeAttacked() const;
    /// Whether the entity's target finders run (its stun flag when it has none).
    bool IsCanAttack() const;
    /// Switches the entity's target finders on or off.
    void SetIsCanAttack(bool value);
    /// Stops or frees the entity's mover and shooter.
    void StunEntity(bool isStun);
    void Heal(const Drovik::BigInteger& amount);
    /// Heals by damage × the whole part of this entity's life steal.
    void StealHeal(const Drovik::BigInteger& damage);
    /// Takes realdamge × the whole part of this entity's own reflection as damage.
    void Reflect(const Drovik::BigInteger& realdamge);
    /// Percent; 100 never misses.
    void SetAccuracy(float bonus);

    /// Resolves one hit: dodge, reflection, resistances, critical parts, effect damage, life
    /// steal, last-hit hooks, blocks, the bar, the damage number, hit-point followers and the
    /// main ship's lose check, in that order. The record is never changed.
    void Hit(const RealDamge& damage) override;
    /// Back among the live entities, death rebound and HP refilled (the siege guns' reuse).
    void ResetEntity();
    /// One object tagged "Player" and the other "Enemy".
    static bool isCollide(const engine::Node* obj1, const engine::Node* obj2);
    /// Death: effect, wave bookkeeping, unregistering, the death hooks and the rewards. The
    /// object itself is removed by its `IOnDie` hooks.
    virtual void OnDie();
    void OnUpLevel(int32_t level) override;
    void OnInitStat() override;
    void OnUpdateStat() override;
    /// Kills the tweens on the direct children, then destroys the object (not recycled).
    void DestroyMe();

    // --- target searches ---
    /// The nearest allowed entity within the taker's range, or nullptr.
    static EntityController* getTarget(IFighter* fighter, IGetTargetAuto* getTargetAuto);
    static bool checkEnityCanBeFight(IFighter* fighter, IGetTargetRange* getTargetAuto, EntityController* entity,
                                     float distance);
    /// Up to the taker's `numTarget` entities (refilled by repetition when fewer are found),
    /// or nothing.
    static std::optional<std::vector<EntityController*>> getTargets(IFighter* fighter, IGetTargetsAuto* getTargetsAuto);
    /// The same into `found` (emptied first), for callers that search every frame; false for nothing.
    static bool getTargets(IFighter* fighter, IGetTargetsAuto* getTargetsAuto, std::vector<EntityController*>& found);

    void OnPoolReset() override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    std::shared_ptr<EntityInfo> info = std::make_shared<EntityInfo>();

private:
    /// The siege base does not die when its hit points run out: its accumulated damage sets
    /// the siege level, the guns reset at it, and the bar keeps what is left of that level.
    void OnSiegeLevelDone();
    static void Register(EntityController* entity);
    static void Unregister(EntityController* entity);
    static bool IsRegistered(EntityController* entity);
    void BindBar();
};

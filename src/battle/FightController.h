#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/Damage.h"
#include "battle/EntityController.h"
#include "battle/FightInfo.h"
#include "battle/IAttack.h"
#include "battle/ICheckFight.h"
#include "battle/ICritDamage.h"
#include "battle/IFighter.h"
#include "battle/ILastHit.h"
#include "battle/IOnUpLevel.h"
#include "battle/ISpeedUpTemp.h"
#include "battle/ITextDamageEffect.h"
#include "battle/RealDamge.h"
#include "core/_BaseBehaviour.h"
#include "engine/IPoolReset.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace fight_detail {
/// The level flow's side rule (`GamePlayGroup::isCanAttack`), out of line so that every
/// fighter's header need not include the level flow, which includes the fighters back.
bool IsCanAttack(const engine::Node* attacker, const engine::Node* candidate);
}  // namespace fight_detail

/// Every attacker: holds its record (T is `FightInfo` or `ShootInfo`), runs an attack timer of
/// 1 / attack speed seconds and, when the timer allows, turns the record's damage into an
/// attack with the fighter's hooks and a miss roll and hands it to the kind's delivery. The
/// timer alone never attacks: the attacker's behaviour calls `Attack`.
template <class T>
class FightController : public Drovik::_BaseBehaviour, public IFighter, public IOnUpLevel, public engine::IPoolReset {
    static_assert(std::is_base_of_v<FightInfo, T>, "a fighter's record is a fight record");

public:
    std::shared_ptr<T> info;
    /// Seconds between attacks; infinite for an attack speed of 0.
    float timeDelay = 0;
    /// The first attack is allowed at once.
    bool isAllowAttack = true;
    /// Seconds counted since the timer last allowed an attack.
    float countDown = 0;
    engine::Ref<EntityController> entity;

    // --- the record ---
    const std::shared_ptr<T>& Info() const { return info; }
    /// Installs the record: a target count of 0 becomes 1 in the record itself; the delay is
    /// derived anew, the timer's count and permission stay.
    void SetInfo(std::shared_ptr<T> value) {
        if (value && value->numTarget == 0) value->numTarget = 1;
        info = std::move(value);
        const float speed = info ? info->attackSpeed : 0;
        timeDelay = speed == 0 ? std::numeric_limits<float>::infinity() : 1 / speed;
    }
    std::shared_ptr<FightInfo> fightInfo() override { return info; }
    /// The value must be a T; another kind is logged and changes nothing.
    void SetFightInfo(std::shared_ptr<FightInfo> value) override {
        auto typed = std::dynamic_pointer_cast<T>(value);
        if (value && !typed) {
            engine::Log::Error(name() + ": invalid cast of a fight record to the fighter's record kind");
            return;
        }
        SetInfo(std::move(typed));
    }
    float TimeDelay() override { return timeDelay; }
    std::shared_ptr<Damage> GetDamage() const { return info ? info->damage : nullptr; }
    float minAttackRange() override { return info ? info->minAttackRange : 0; }
    float maxAttackRange() override { return info ? info->maxAttackRange : 0; }
    int32_t numTarget() override { return info ? info->numTarget : 1; }

    /// The entity on the fighter's object, else on its parent; nullptr while there is none.
    EntityController* Entity() {
        if (EntityController* cached = entity.get()) return cached;
        EntityController* found = GetComponent<EntityController>();
        if (!found && node()->parent()) found = node()->parent()->GetComponent<EntityController>();
        entity = found;
        return found;
    }
    engine::Vector3 FighterPos() override { return transform().position(); }

    // --- attacking ---
    /// Uses up the permission and delivers one attack owned by the fighter's entity.
    void Attack(engine::Transform* target) override {
        if (!isAllowAttack) return;
        isAllowAttack = false;
        std::shared_ptr<RealDamge> damage = NewDamage();
        if (!damage) return;
        damage->own = Entity();
        const bool isMiss = RollMiss();
        Attack(target, std::move(damage), isMiss);
    }
    /// Uses up the permission and delivers one attack to every target, each its own copy of
    /// one record (one miss roll, no owner). The `IAttack` hooks hear every call.
    void Attack(const std::vector<engine::Transform*>& targets) override {
        if (isAllowAttack) {
            isAllowAttack = false;
            if (std::shared_ptr<RealDamge> damage = NewDamage()) {
                const bool isMiss = RollMiss();
                for (engine::Transform* target : targets) Attack(target, std::make_shared<RealDamge>(*damage), isMiss);
            }
        }
        engine::Node* hooks = node()->parent() ? node()->parent() : node();
        for (IAttack* hook : hooks->GetComponents<IAttack>()) hook->Attack();
    }
    /// The side rule between the two objects, then every `ICheckFight` under the fighter.
    bool CheckCanAttack(EntityController* candidate) override {
        if (!candidate || !fight_detail::IsCanAttack(node(), candidate->node())) return false;
        for (const FightCheck& check : FightChecks())
            if (check.owner && !check.check->checkFight(this, candidate)) return false;
        return true;
    }
    void OnUpLevel(int32_t /*level*/) override {}
    /// A pooled fighter comes back with a fresh timer.
    void OnPoolReset() override {
        isAllowAttack = true;
        countDown = 0;
    }

protected:
    /// The attack timer, on scaled time; a slowing or hastening effect on the parent replaces
    /// the delay.
    void Update() override {
        float delay = timeDelay;
        if (engine::Node* parent = node()->parent())
            if (auto* speed = parent->GetComponent<ISpeedUpTemp>()) delay = speed->SpeedDecrease(timeDelay);
        if (delay > countDown) {
            countDown += engine::Time::deltaTime();
        } else {
            countDown = 0;
            isAllowAttack = true;
        }
    }
    /// The kind's delivery of one attack to one target (which may be gone).
    virtual void Attack(engine::Transform* target, std::shared_ptr<RealDamge> damage, bool isMiss) = 0;

private:
    struct FightCheck {
        engine::Ref<engine::Component> owner;
        ICheckFight* check;
    };
    /// The vetoes under the fighter, gathered once a frame: a search asks for every candidate.
    const std::vector<FightCheck>& FightChecks() {
        const int64_t frame = engine::Time::frameCount();
        if (m_checksFrame == frame) return m_checks;
        m_checksFrame = frame;
        const std::vector<ICheckFight*> found = node()->GetComponentsInChildren<ICheckFight>();
        // Last frame's owners are kept while the same live checks are found: a live owner is
        // the object at that address, so the cross cast would give it again.
        bool same = found.size() == m_checks.size();
        for (size_t i = 0; same && i < found.size(); ++i)
            same = found[i] == m_checks[i].check && m_checks[i].owner.alive();
        if (same) return m_checks;
        m_checks.clear();
        for (ICheckFight* check : found) m_checks.push_back({dynamic_cast<engine::Component*>(check), check});
        return m_checks;
    }
    std::vector<FightCheck> m_checks;
    int64_t m_checksFrame = -1;

    /// The record's damage with the fighter's last-hit, critical-hit and damage-number hooks.
    std::shared_ptr<RealDamge> NewDamage() {
        std::shared_ptr<Damage> source = GetDamage();
        if (!source) return nullptr;
        std::shared_ptr<RealDamge> damage = source->realDamage();
        for (ILastHit* hook : node()->GetComponents<ILastHit>()) damage->lastHits.emplace_back(hook);
        for (ICritDamage* hook : node()->GetComponents<ICritDamage>()) damage->critDamages.emplace_back(hook);
        if (auto* text = GetComponent<ITextDamageEffect>()) damage->textDamgeEffect = text;
        return damage;
    }
    /// A draw of 0..99 against the entity's accuracy; a fighter without an entity never misses.
    bool RollMiss() {
        EntityController* own = Entity();
        if (!own || !own->Info()) return false;
        return own->Info()->accuracy < static_cast<float>(engine::Random::Current().Range(0, 100));
    }
};

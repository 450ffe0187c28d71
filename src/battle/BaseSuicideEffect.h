/*
 * Turns the damage in a record into a hit on the object that carries the effect. ActiveEffect asks
 * GetRealDamage for the amount and removes the component when there is no record.
 */
#pragma once
#include <type_traits>

#include "battle/BaseEffectActive.h"
#include "battle/IHit.h"
#include "battle/RealDamge.h"
#include "battle/SuicideEffectInfo.h"
#include "engine/Node.h"

/// Once started, its object's hit takers take the damage it names, once.
template <class T>
class BaseSuicideEffect : public BaseEffectActive<T> {
    static_assert(std::is_base_of_v<SuicideEffectInfo, T>, "a self-damage record is a SuicideEffectInfo");

public:
    virtual RealDamge GetRealDamage() { return this->info ? this->info->realDamage : RealDamge(); }

    void ActiveEffect() override {
        if (!this->info) {
            this->Remove();
            return;
        }
        // Read once before the loop, so a subclass's figure cannot change between takers when the
        // first hit alters the object.
        const RealDamge damage = GetRealDamage();
        for (IHit* hit : this->node()->template GetComponents<IHit>()) hit->Hit(damage);
    }
};

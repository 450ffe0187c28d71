#include "battle/HPBar.h"

#include "battle/EntityController.h"
#include "core/Controllers.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "state/PlayerBattleController.h"
#include "state/PlayerInfo.h"

using Drovik::BigInteger;

void HPBar::SetHP(const BigInteger& HP) {
    maxValue = HP;
    SetValue(HP);
}

void HPBar::SetHP(float HP) {
    maxValue = BigInteger(HP);
    SetValue(maxValue);
}

void HPBar::UpdateMaxHp(const BigInteger& maxHp) {
    const BigInteger difference = maxHp - maxValue;
    maxValue = maxHp;
    if (difference > 0) EditValue(currentValue + difference);
}

void HPBar::EditValue(const BigInteger& value, const std::function<void()>& /*onComplete*/) { SetValue(value); }

void HPBar::SetValue(const BigInteger& value) {
    if (value < 0) currentValue = 0;
    else if (value > maxValue) currentValue = maxValue;
    else currentValue = value;
    OnUpdate(currentValue);
}

float HPBar::Ratio() const { return static_cast<float>(BigInteger::Ratio(currentValue, maxValue)); }

void HPBar::OnUpdate(const BigInteger& value) {
    const float ratio = static_cast<float>(BigInteger::Ratio(value, maxValue));
    const engine::Vector3 scale = transform().localScale();
    transform().SetLocalScale({ratio, scale.y, 1});
    if (value == 0 && die) {
        // An entity dies once: its callback is cleared before it runs, so a hit landing
        // during the death cannot start it again, and a rebind made by the death stays. The
        // siege base keeps it: each time its hit points run out it moves up a level.
        auto callback = die;
        if (entity && entity->typeShip != TypeShip::ExpeditionBaseSiege) die = nullptr;
        callback();
    }
}

void HPBar::DebugHP() const {
    engine::Log::Error("max Hp: " + maxValue.ToString());
    engine::Log::Error("current Hp: " + currentValue.ToString());
}

void HPBar::Update() {
    EntityController* owner = entity.get();
    if (!owner || owner->typeShip != TypeShip::MainShip || currentValue <= 0) return;
    time += engine::Time::deltaTime();
    if (time <= 1.0f) return;
    time = 0;
    auto* player = Drovik::Controllers::Get<Drovik::PlayerBattleController>();
    if (player && player->playerInfo && player->playerInfo->entityInfo) Heal(player->playerInfo->entityInfo->hpRecovery);
}

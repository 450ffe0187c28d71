/*
 * Passes each new value to the ordinary bar, then to the HUD.
 */
#include "battle/BossHpBar.h"

#include "core/IGameScreens.h"
#include "core/_BaseBehaviour.h"

void BossHpBar::OnUpdate(const Drovik::BigInteger& value) {
    HPBar::OnUpdate(value);
    Drovik::_BaseBehaviour::Screens()->SetBossHp(value, maxValue);
}

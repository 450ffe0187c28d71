#include "battle/BossHpBar.h"

#include "core/Pool.h"
#include "ui/ScreenInGame.h"

void BossHpBar::OnUpdate(const Drovik::BigInteger& value) {
    HPBar::OnUpdate(value);
    Drovik::ScreenInGame* screen = Drovik::Pool::Get<Drovik::ScreenInGame>();
    if (!screen) return;
    if (Drovik::BossHp* bar = screen->bossHp.get())
        bar->value = static_cast<float>(Drovik::BigInteger::Ratio(value, maxValue));
}

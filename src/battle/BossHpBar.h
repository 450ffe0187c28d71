#pragma once
#include "battle/HPBar.h"

/// A boss's hit-point bar: draws like any bar and shows the same ratio on the HUD's boss bar.
class BossHpBar : public HPBar {
public:
    void OnUpdate(const Drovik::BigInteger& value) override;
};

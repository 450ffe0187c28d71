#pragma once
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "ui/BossHp.h"

namespace Drovik {

/// The battle HUD, registered in `Pool` under its own type. So far the widgets the battle
/// writes into; the rest comes with the screens.
class ScreenInGame : public _BaseBehaviour {
public:
    engine::Ref<BossHp> bossHp;
};

}  // namespace Drovik

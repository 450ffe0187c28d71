#pragma once
#include "engine/Ref.h"
#include "ui/ScreenPanelSummon.h"
#include "ui/ScreenUI.h"

namespace Drovik {

/// The shop screen and its panels.
class ScreenShop : public ScreenUI {
public:
    engine::Ref<Drovik::ScreenPanelSummon> screenPanelSummon;

    Drovik::ScreenPanelSummon* ScreenPanelSummon() const { return screenPanelSummon.get(); }
};

}  // namespace Drovik

#pragma once
#include "engine/Ref.h"
#include "engine/Text.h"
#include "ui/ScreenUI.h"

namespace Drovik {

/// The currency shop panel: the gem offers' counter, where bought gems fly to.
class ScreenPanelShopCurrency : public ScreenUI {
public:
    engine::Ref<engine::Text> txtGem;
};

}  // namespace Drovik

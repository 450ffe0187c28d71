#pragma once
#include "engine/Ref.h"
#include "core/NumberHelper.h"
#include "core/_BaseBehaviour.h"
#include "engine/Text.h"
#include "state/PlayerSecret.h"
#include "ui/ScreenUI.h"

namespace Drovik {

/// The currency shop panel: the gem offers' counter, where bought gems fly to.
class ScreenPanelShopCurrency : public ScreenUI {
public:
    engine::Ref<engine::Text> txtGem;

    /// The gems, as suffix text.
    void UpdateCurrency() {
        if (engine::Text* text = txtGem.get()) text->text = NumberHelper::ToStringValue(PlayerData()->gem);
    }
};

}  // namespace Drovik

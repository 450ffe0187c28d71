#pragma once
#include "engine/Button.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "ui/ScreenUI.h"

namespace Drovik {

/// Opens when a salvage level is cleared; its claim pays the fixed clear reward and starts
/// the next level.
class PopupSalvageClear : public ScreenUI {
public:
    static constexpr int32_t GOLD_RESEARCH = 500;
    static constexpr int32_t GEM = 50;
    static constexpr int32_t CRYSTAL = 5;

    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Text> txtGold;
    engine::Ref<engine::Text> txtGem;
    engine::Ref<engine::Text> txtCrystal;

    void Show() override;
    /// Pays 500 research gold, 50 gems and 5 crystals, raises "EventRnS.NEW_GAME" and hides.
    void Claim();

protected:
    void Awake() override;
};

}  // namespace Drovik

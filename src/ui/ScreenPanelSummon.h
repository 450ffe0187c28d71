#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "ui/ScreenUI.h"

namespace engine {
class Node;
class ScrollRect;
class Text;
}  // namespace engine

namespace Drovik {

class SummonAircraft;
class SummonAmmunition;
class SummonGear;
class UiKit;

/// The shop's summon panel: the gear, aircraft and ammunition summon blocks and the gem and
/// sphere balances.
class ScreenPanelSummon : public ScreenUI {
public:
    /// The three blocks, top to bottom (each optional).
    engine::Ref<Drovik::SummonGear> summonGear;
    engine::Ref<Drovik::SummonAircraft> summonAircraft;
    engine::Ref<Drovik::SummonAmmunition> summonAmmunition;
    /// The gem and the sphere balance.
    engine::Ref<engine::Text> txtGem;
    engine::Ref<engine::Text> txtGemAmmunition;
    /// How many times it was refreshed.
    int32_t refreshCount = 0;

    /// The panel under `parent` (the shop container), hidden.
    static engine::Ref<ScreenPanelSummon> Build(UiKit& kit, engine::Node& parent);

    /// Refreshes the blocks from the records: each summon level, its experience and the
    /// experience its next level needs (the ammunition experience cut to a whole number); then
    /// the balances.
    void UpdateUI();
    /// The balances as display text.
    void UpdateCurrency();
    /// The only shown sub-panel, in its container, refreshed.
    void Show() override;
    /// The scroll view holding the three blocks, found among the panel's children; nullptr
    /// without one.
    engine::ScrollRect* scrollRect() const;
    /// Scrolls the blocks so that the ammunition block sits at the view's centre.
    void ScrollToBot();
};

}  // namespace Drovik

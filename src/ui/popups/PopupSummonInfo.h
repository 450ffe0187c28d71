#pragma once
#include <vector>

#include "engine/Ref.h"
#include "features/equipment/Grade.h"
#include "features/shop/RewardAdGate.h"
#include "features/shop/SummonType.h"
#include "ui/BasePopup.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace Drovik {

class UiKit;

/// The "Summon Info" popup behind a summon block's info button: the odds of the kind's summon
/// level, the size of the day's advertisement summon and of the next one, and that summon.
class PopupSummonInfo : public BasePopup {
public:
    static constexpr const char* TITLE = "Summon Info";

    SummonType summonType = SummonType::Gear;

    // --- widgets, set by the builder ---
    engine::Ref<engine::Button> btnSummon;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> txtSummonCount;
    engine::Ref<engine::Text> txtSummonNextCount;
    /// One line per grade, Common first: "<grade> <odds>%", hidden for a grade the row cannot draw.
    std::vector<engine::Ref<engine::Text>> txtOdds;

    static engine::Ref<PopupSummonInfo> Build(UiKit& kit, engine::Node& parent);

    /// Opens the popup for that summon.
    void SetData(SummonType type);
    /// An advertisement asked for by the popup has not answered yet.
    bool isAdOpen() const { return m_ad.isOpen(); }

protected:
    void OnCreate() override;

private:
    void OnSummon();
    void ShowOdds(int32_t level);

    RewardAdGate m_ad;
};

}  // namespace Drovik

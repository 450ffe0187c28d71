#pragma once
#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "features/shop/ItemSummonData.h"
#include "features/shop/RewardAdGate.h"
#include "features/shop/SummonType.h"
#include "ui/BasePopup.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace Drovik {

class ItemSummon;
class UiKit;
struct ItemSummonKind;

/// The "Summon" popup: the gear or aircraft summon's result, revealed one cell at a time in
/// real time (so also while the game is paused), then the buttons to summon again by gems or
/// by the day's rewarded advertisement, and to leave.
class PopupSummon : public BasePopup {
public:
    static constexpr const char* TITLE = "Summon";
    /// The most items one summon brings, and so the cells the popup holds.
    static constexpr int32_t CELL_COUNT = 35;
    /// Real seconds between two cells, and of one cell's scale-in.
    static constexpr float REVEAL_STEP = 0.05f;
    static constexpr float CELL_SCALE_TIME = 0.15f;

    /// The items the last summon brought, in draw order, and which summon brought them.
    std::vector<ItemSummonData> items;
    SummonType summonType = SummonType::Gear;

    // --- widgets, set by the builder ---
    /// The result cells in display order.
    std::vector<engine::Ref<ItemSummon>> listItemSummon;
    engine::Ref<engine::Button> btnSumX11;
    engine::Ref<engine::Button> btnSumX35;
    engine::Ref<engine::Button> btnSumX35Free;
    engine::Ref<engine::Button> btnExit;
    engine::Ref<engine::Text> txtSummonAds;
    engine::Ref<engine::Text> txtAdsCount;
    /// Holds the buttons; hidden while the items are revealed.
    engine::Ref<engine::Node> btnGroup;

    /// Seconds from the fill until the buttons show; the tutorial waits as long.
    float waitTime = 0;
    /// Advertisement summons of this kind left today when the popup was filled.
    int32_t count = 0;

    static engine::Ref<PopupSummon> Build(UiKit& kit, engine::Node& parent);

    /// Opens without the scale-in.
    void Show() override;
    /// Opens the popup over these items (the previous ones and their reveal are gone), the cells
    /// hidden, and starts the reveal; the buttons show `waitTime` real seconds later.
    void SetData(std::vector<ItemSummonData> data, SummonType type);
    /// Raises this kind's summon of `quantity` with the popup as sender; the shop fills the
    /// popup again with the new items.
    void ContinueSummon(int32_t quantity);
    void SetActiveButton(bool isActive);
    /// The cells shown so far by the running reveal.
    int32_t RevealedCount() const { return m_revealed; }
    /// An advertisement asked for by the popup has not answered yet.
    bool isAdOpen() const { return m_ad.isOpen(); }

protected:
    void OnCreate() override;
    void OnHideClick() override;
    void Update() override;

private:
    const ItemSummonKind& Kind() const;
    void OnSumX11();
    void OnSumX35();
    void OnSumFree();
    // The shown items and the cells there are.
    int32_t ShownCount() const;

    RewardAdGate m_ad;
    bool m_isRevealing = false;
    float m_elapsed = 0;
    int32_t m_revealed = 0;
    // The first revealed cell still scaling in.
    int32_t m_growing = 0;
};

}  // namespace Drovik

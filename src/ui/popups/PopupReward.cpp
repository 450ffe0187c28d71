/*
 * Keeps a won reward until the claim button pays it. SetData stores the type and amount and opens
 * the claim, and OnClickClaim pays from those fields into the save data that fits the type, then
 * hides the popup. The claimed flag starts out true, so a claim before the first SetData pays
 * nothing.
 */
#include "ui/popups/PopupReward.h"

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "features/traits/TraitSaveData.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "modes/WaveController.h"
#include "state/BattleSaveData.h"
#include "state/PlayerSecret.h"
#include "ui/kit/KitButton.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {

void PopupReward::SetData(RewardType rewardType, const BigInteger& rewardAmount) {
    type = rewardType;
    amount = rewardAmount;
    m_isClaimed = false;
    // At expeditionLevel 5 the siege reads Lv.4 and other modes Lv.5; without a wave controller
    // the line reads Lv.0.
    int32_t record = 0;
    if (Drovik::WaveController* waves = Wave()) {
        record = waves->expeditionLevel;
        if (waves->expeditionMode == WaveController::EXPEDITION_SIEGE) record -= 1;
    }
    txtRecord = "Current record <color=#4ADEFF>Lv." + std::to_string(record);
    if (engine::Text* t = labelAmount.get()) t->text = amount.ToString();
    if (engine::Text* t = labelRecord.get()) t->text = txtRecord;
    Show();
}

void PopupReward::OnClickClaim() {
    // A second press while the popup fades out must not pay twice.
    if (!m_isClaimed) {
        // Set before paying, so a listener of the events below that called back in here would find
        // the claim already taken.
        m_isClaimed = true;
        switch (type) {
            case RewardType::Gem: PlayerData()->AddGem(amount); break;
            case RewardType::Crystal: BattleData()->AddCrystal(amount); break;
            case RewardType::TraitPoint:
                // The points are added straight to the field, so the change event is raised here
                // by hand.
                Pool::Get<TraitSaveData>()->point += amount;
                EventController::RaiseEvent(EventName::CURRENCY_CHANGE);
                break;
            case RewardType::Shell: accessoriesData()->AddShell(amount); break;
            default: engine::Log::Error("PopupReward: no expedition pays this reward"); break;
        }
        EventController::RaiseEvent(EventName::GAMEPLAY_TUTORIAL_UPDATE, EventParam(this, true));
        EventController::RaiseEvent(EventName::SOUND_GEM);
    }
    Hide();
}

engine::Ref<PopupReward> PopupReward::Build(UiKit& kit, engine::Node& parent) {
    using namespace UiStyle;
    UiKit::PopupParts parts = kit.PopupFrame(parent, "PopupReward", "Reward");
    // Closing without claiming would lose the reward the expedition won.
    parts.close->node()->SetActive(false);
    auto* popup = parts.root->AddComponent<PopupReward>();
    popup->blackPanel = parts.blackPanel;
    popup->mainPanel = parts.mainPanel;
    engine::Node& panel = *parts.mainPanel;
    const float width = POPUP.x - 2 * PADDING;
    popup->labelAmount = kit.Label(panel, "txtAmount", {0, TOUCH}, {width, TOUCH}, "", FONT_BANNER);
    popup->labelAmount->color = TEXT_TITLE;
    popup->labelRecord = kit.Label(panel, "txtRecord", {0, 0}, {width, TOUCH}, "", FONT_BODY);
    // Measured from the panel's centre: down half its height, then up by the padding and half the
    // button, which leaves the button's lower edge PADDING above the panel's.
    const float bottom = -POPUP.y / 2 + PADDING + BUTTON_WIDE.y / 2;
    KitButton* claim = kit.Button(panel, "btnClaim", {0, bottom}, BUTTON_WIDE, "Claim");
    // The listener looks the popup up through its Ref at each press and does nothing once that
    // yields null.
    claim->button->onClick.AddListener([ref = engine::Ref<PopupReward>(popup)] {
        if (PopupReward* p = ref.get()) p->OnClickClaim();
    });
    return engine::Ref<PopupReward>(popup);
}

}  // namespace Drovik

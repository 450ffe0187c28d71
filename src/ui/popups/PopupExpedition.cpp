/*
 * Lays out a one-line expedition panel with title, level, reward and a quit button, and fills it
 * from the wave controller's current mode and level. Build leaves the labels empty and the panel
 * inactive, so UpdateUI has to run before the texts mean anything. PlaySiegeEffect reuses the
 * reward icon's place as the target of a flying copy, and quitting is passed on as an event rather
 * than handled here.
 */
#include "ui/popups/PopupExpedition.h"

#include "core/EventController.h"
#include "core/EventName.h"
#include "features/traits/TraitController.h"
#include "core/Controllers.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "modes/BaseSiegeController.h"
#include "modes/ExpeditionsConfig.h"
#include "modes/LoseType.h"
#include "modes/WaveController.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "ui/kit/KitButton.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {

namespace {
constexpr const char* TITLES[] = {"Boss Fight", "Crystal Hunt", "Base Siege", "Hydra Assault"};

// Picks the table by mode and the row by level; an unknown mode gives nullptr, which UpdateUI
// shows as a reward of "0".
const ExpeditionData* RowOf(const ExpeditionsConfig& table, int32_t mode, int32_t level) {
    switch (mode) {
        case WaveController::EXPEDITION_BOSS: return table.GetBossFightData(level);
        case WaveController::EXPEDITION_CRYSTAL: return table.GetCrystalHuntData(level);
        case WaveController::EXPEDITION_SIEGE: return table.GetBaseSiegeData(level);
        case WaveController::EXPEDITION_HYDRA: return table.GetHydraAssaultData(level);
        default: return nullptr;
    }
}
}  // namespace

void PopupExpedition::UpdateUI() {
    Drovik::WaveController* waves = Wave();
    if (!waves) return;
    const int32_t mode = waves->expeditionMode;
    const int32_t level = waves->expeditionLevel;
    // TITLES is indexed by the mode number itself while RowOf switches on the WaveController
    // constants, so the order of the titles must agree with those constants. A mode outside 0..3
    // gets an empty title.
    txtTitle = mode >= 0 && mode < 4 ? TITLES[mode] : "";
    txtLevel = "Lv." + std::to_string(level);
    auto config = Config();
    const ExpeditionsConfig* table =
        config->dataConfig ? config->dataConfig->expeditionConfig.get() : nullptr;
    const ExpeditionData* row = table ? RowOf(*table, mode, level) : nullptr;
    txtReward = row ? row->reward : "0";
    if (engine::Text* t = labelTitle.get()) t->text = txtTitle;
    if (engine::Text* t = labelLevel.get()) t->text = txtLevel;
    if (engine::Text* t = labelReward.get()) t->text = txtReward;
}

engine::Ref<PopupExpedition> PopupExpedition::Build(UiKit& kit, engine::Node& parent) {
    using namespace UiStyle;
    // One line of touch-sized parts with padding around, below the kept-clear top and the HUD's
    // title line.
    const engine::Vector2 size{REFERENCE.x - 2 * PADDING, TOUCH + 2 * PADDING};
    engine::Node* root = kit.Panel(parent, "PopupExpedition", {0, 0}, size);
    // The offset runs to the panel's middle: 48 + 140 + 168 / 2 = 272 below the parent's top,
    // which puts the panel's upper edge at 188.
    UiKit::Place(*root, {0.5f, 1}, {0.5f, 1}, {0, -(SAFE_MARGIN + POPUP_TITLE_HEIGHT + size.y / 2)}, size);
    root->SetActive(false);
    auto* popup = root->AddComponent<PopupExpedition>();
    const float left = -size.x / 2 + PADDING;
    const float right = size.x / 2 - PADDING;
    // The text takes what the button and counter leave: 1032 - 320 - 300 - 4 * 24 = 316. The four
    // paddings are the two outer edges and the two gaps between the three parts.
    const float textWidth = size.x - BUTTON.x - COUNTER.x - 4 * PADDING;
    const float textX = left + textWidth / 2;
    popup->labelTitle = kit.Label(*root, "txtTitle", {textX, TOUCH / 4}, {textWidth, TOUCH / 2}, "", FONT_TITLE);
    popup->labelTitle->color = TEXT_TITLE;
    popup->labelLevel = kit.Label(*root, "txtLevel", {textX, -TOUCH / 4}, {textWidth, TOUCH / 2}, "", FONT_BODY);
    const float rewardX = left + textWidth + PADDING + COUNTER.x / 2;
    UiKit::IconCounter reward = kit.IconWithCounter(*root, "Reward", {rewardX, 0}, {});
    popup->labelReward = reward.counter;
    popup->iconReward = reward.icon->node();
    // The copy that flies in from the siege base; drawn over the panel.
    const auto* iconRect = reward.icon->node()->GetComponent<engine::RectTransform>();
    // Made under the same parent as the reward icon and at its anchored position, so it starts out
    // exactly over it.
    engine::Node* fly = UiKit::Box(*reward.root, "iconFly", iconRect->anchoredPosition(), ICON);
    kit.Picture(*fly, {}, ACCENT)->raycastTarget = false;
    fly->SetActive(false);
    popup->iconFly = fly;
    KitButton* quit = kit.Button(*root, "btnQuit", {right - BUTTON.x / 2, 0}, {BUTTON.x, TOUCH}, "Quit");
    // The listener holds a Ref and checks it on each click, so a click after the popup is gone
    // does nothing.
    quit->button->onClick.AddListener([ref = engine::Ref<PopupExpedition>(popup)] {
        if (PopupExpedition* p = ref.get()) p->OnClickQuit();
    });
    return engine::Ref<PopupExpedition>(popup);
}

void PopupExpedition::PlaySiegeEffect() {
    engine::Node* fly = iconFly.get();
    engine::Node* to = iconReward.get();
    auto* traits = TraitController();
    BaseSiegeController* base = traits ? traits->baseSiege.get() : nullptr;
    if (!fly || !to || !base) return;
    engine::TweenManager& tweens = world().tweens();
    // An earlier flight has to end first: it would pull the same node along its own path, and its
    // completion would hide the icon in the middle of the new flight.
    tweens.KillTarget(fly);
    fly->SetActive(true);
    fly->transform().SetPosition(base->transform().position());
    engine::Ref<engine::Node> flying(fly);
    // Start and end are world positions, because the base and the icon have different parents. The
    // target is read once, here, so the flight does not follow a panel that moves later. Unscaled
    // time keeps it going while the game's time is slowed or stopped.
    tweens.Move(fly, to->transform().position(), SIEGE_EFFECT_TIME)
        .SetUnscaled(true)
        .SetTarget(flying)
        .OnComplete([flying] {
            if (engine::Node* n = flying.get()) n->SetActive(false);
        });
}

void PopupExpedition::OnClickQuit() {
    // Hide is called before the event goes out, so listeners run after it.
    Hide();
    EventController::RaiseEvent(EventName::GAMEPLAY_EXPEDITION_LOSE, EventParam(this, LoseType::Quit));
}

}  // namespace Drovik

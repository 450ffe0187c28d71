/*
 * Shows the tap controller's power value as a row of lit segments. Build makes the widget tree and
 * leaves it hidden; UpdateUI shows it for the equipped type and refreshes colours and picture.
 * Start and UpdateUI fill the segment cache that Update and Pulse read. Update moves the displayed
 * fill toward the target each frame, while Tap and Decrease set the easing clock back to 0.
 */
#include "ui/EnergyBar.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/Controllers.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RoutineScheduler.h"
#include "engine/SpriteCatalog.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "modes/TapController.h"
#include "modes/TapDamgeConfig.h"
#include "modes/TapDamgeSaveData.h"
#include "state/GameConfig.h"
#include "ui/Energy.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {

std::vector<Energy*> EnergyBar::energys() const { return node()->GetComponentsInChildren<Energy>(true); }

void EnergyBar::Start() {
    // UpdateUI may have filled the list already; without the clear each segment would be held
    // twice.
    m_segments.clear();
    for (Energy* segment : energys()) m_segments.emplace_back(segment);
}

void EnergyBar::UpdateUI() {
    auto record = TapData();
    type = record && record->AmmunitionEquipped() ? record->AmmunitionEquipped()->type : AmmunitionType::None;
    node()->SetActive(type != AmmunitionType::None);
    if (type == AmmunitionType::None) return;
    const auto index = static_cast<size_t>(type) - 1;
    m_segments.clear();
    for (Energy* segment : energys()) {
        m_segments.emplace_back(segment);
        if (index < colors.size()) segment->SetColor(colors[index]);
    }
    // Checked after the loop, so a missing colour is logged once rather than once per segment. The
    // segments keep the colours they had.
    if (index >= colors.size())
        engine::Log::Warning("EnergyBar: no colour for ammunition type " + std::to_string(static_cast<int32_t>(type)));
    auto config = Config();
    const AmmunitionDisplay* display =
        config && config->tapDamgeConfig ? config->tapDamgeConfig->GetAmmunitionDisplay(type) : nullptr;
    // Without a display entry or a known sprite the icon keeps its previous picture.
    if (engine::Image* image = icon.get(); image && display)
        if (auto sprite = world().Local<engine::SpriteCatalog>().Find(display->sprite)) image->sprite = sprite;
}

// A power value of 35 over 10 segments gives 3.5. Without a tap controller the target is 0, so the
// bar drains.
float EnergyBar::TargetFill(size_t segments) const {
    const Drovik::TapController* tap = TapController();
    const float bar = tap ? tap->currentPowerBarVal : 0.0f;
    return bar / 100.0f * static_cast<float>(segments);
}

void EnergyBar::Tap() {
    time = 0;
    engine::StartRoutine(this, Pulse());
    engine::Image* image = icon.get();
    if (!image) return;
    engine::Node* iconNode = image->node();
    // Set before the shake, so that a tap during an earlier shake starts again from the base
    // scale.
    iconNode->transform().SetLocalScale({ICON_SCALE, ICON_SCALE, ICON_SCALE});
    engine::Ref<engine::Node> ref(iconNode);
    world()
        .tweens()
        .ShakeScale(iconNode, SHAKE_SECONDS, {SHAKE_STRENGTH, SHAKE_STRENGTH, SHAKE_STRENGTH})
        .OnComplete([ref] {
            if (engine::Node* n = ref.get()) n->transform().SetLocalScale({ICON_SCALE, ICON_SCALE, ICON_SCALE});
        });
}

void EnergyBar::Decrease() { time = 0; }

engine::Routine EnergyBar::Pulse() {
    const float lit = TargetFill(m_segments.size());
    // The lit amount is fixed at the start: a target of 2.5 pulses segments 0, 1 and 2. The list
    // size is tested on every pass because UpdateUI can rebuild the list during a wait.
    for (size_t i = 0; static_cast<float>(i) < lit && i < m_segments.size(); ++i) {
        if (Energy* segment = m_segments[i].get()) segment->TapEffect();
        co_await engine::WaitSeconds(PULSE_STEP_SECONDS);
    }
}

void EnergyBar::Update() {
    // The clock is also the share of the gap closed this frame: at 0.5 a fill of 2 with a target
    // of 6 becomes 4. The clamp at 1 keeps the fill from overshooting; from one second on it
    // equals the target.
    time = std::clamp(time + engine::Time::deltaTime(), 0.0f, 1.0f);
    const float target = TargetFill(m_segments.size());
    currentVal += (target - currentVal) * time;
    // Cutting off the fraction gives the segment being filled: 3.5 marks segment 3 and lights 0 to
    // 3. A full 10 of 10 lights them all and marks none. Negative values are raised to 0 before
    // the unsigned cast.
    const auto current = static_cast<size_t>(std::max(currentVal, 0.0f));
    for (size_t i = 0; i < m_segments.size(); ++i) {
        Energy* segment = m_segments[i].get();
        if (!segment) continue;
        segment->SetActiveCurrent(i == current);
        segment->SetOn(i <= current);
    }
}

engine::Ref<EnergyBar> EnergyBar::Build(UiKit& kit, engine::Node& parent, engine::Vector2 position) {
    const float step = UiStyle::ENERGY_SEGMENT.x + UiStyle::PADDING / 4;
    const float width = step * UiStyle::ENERGY_SEGMENTS + UiStyle::ICON.x + UiStyle::PADDING;
    engine::Node* root = UiKit::Box(parent, "EnergyBar", position, {width, UiStyle::ICON.y});
    auto* bar = root->AddComponent<EnergyBar>();
    bar->colors.assign(std::begin(UiStyle::ELEMENT), std::end(UiStyle::ELEMENT));
    engine::Node* iconNode = UiKit::Box(*root, "icon", {-width / 2 + UiStyle::ICON.x / 2, 0}, UiStyle::ICON);
    bar->icon = kit.Picture(*iconNode, UiStyle::SPRITE_ICON_SPHERE, UiStyle::ACCENT);
    bar->icon->raycastTarget = false;
    iconNode->transform().SetLocalScale({ICON_SCALE, ICON_SCALE, ICON_SCALE});
    // Centre of the first cell, right of the icon and its padding. With 10 cells, a step of 20, an
    // icon 40 wide and a padding of 10, the width is 250, the first centre -65 and the last 115,
    // so the row ends at the right edge, 125.
    const float first = -width / 2 + UiStyle::ICON.x + UiStyle::PADDING + step / 2;
    for (int i = 0; i < UiStyle::ENERGY_SEGMENTS; ++i) {
        engine::Node* cell = UiKit::Box(*root, "Energy" + std::to_string(i), {first + step * static_cast<float>(i), 0},
                                        UiStyle::ENERGY_SEGMENT);
        auto* segment = cell->AddComponent<Energy>();
        segment->offImg = kit.Picture(*cell, {}, UiStyle::CANNOT_AFFORD);
        // The lit picture sits on a child because SetOn switches its whole node; on the cell
        // itself it would take the unlit picture away too.
        segment->onImg = kit.Picture(*UiKit::Fill(*cell, "on"), {}, UiStyle::BAR_FILL);
        engine::Node* current = UiKit::Fill(*cell, "current");
        segment->currentImgEffect = kit.Picture(*current, {}, UiStyle::TEXT);
        segment->currentObj = current;
        for (engine::Image* image : {segment->offImg.get(), segment->onImg.get(), segment->currentImgEffect.get()})
            image->raycastTarget = false;
        current->SetActive(false);
    }
    root->SetActive(false);
    return bar;
}

}  // namespace Drovik

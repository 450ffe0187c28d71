/*
 * Counts game time from ResetSuggest and, when the wait is over, asks SetActiveSuggest to show the
 * hint. The component sits on the root and the hint is its child, so hiding the hint leaves the
 * counter running.
 */
#include "ui/BossSuggest.h"

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "state/PlayerSecret.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {

void BossSuggest::ResetSuggest() {
    time = 0;
    if (engine::Node* hint = obj.get()) hint->SetActive(false);
    isCountingTime = true;
}

void BossSuggest::SetActiveSuggest(bool isActive) {
    auto player = PlayerData();
    // Three presses still show the hint, four do not; without player data it stays hidden.
    const bool shown = isActive && player && player->numberClickFightBoss < MAX_CLICKS;
    if (engine::Node* hint = obj.get()) hint->SetActive(shown);
    // Cleared even when the hint is refused, or Update would ask again every frame.
    isCountingTime = false;
}

void BossSuggest::Update() {
    if (!isCountingTime) return;
    if (time >= WAIT_SECONDS) SetActiveSuggest(true);
    else time += engine::Time::deltaTime();
}

engine::Ref<BossSuggest> BossSuggest::Build(UiKit& kit, engine::Node& parent, engine::Vector2 position) {
    engine::Node* root = UiKit::Box(parent, "BossSuggest", position, UiStyle::HINT);
    auto* hint = root->AddComponent<BossSuggest>();
    engine::Node* obj = kit.Panel(*root, "obj", {0, 0}, UiStyle::HINT);
    obj->GetComponent<engine::Image>()->raycastTarget = false;
    kit.Label(*obj, "txtHint", {0, 0}, UiStyle::HINT, "Fight the boss again!", UiStyle::FONT_BODY);
    obj->SetActive(false);
    hint->obj = obj;
    return hint;
}

}  // namespace Drovik

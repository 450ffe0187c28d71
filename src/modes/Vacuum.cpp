/*
 * Runs a salvage tool that can have several catches in flight at once. `OnCollect` lists each
 * catch and starts its tween towards `startPos`, whose completion hides and unlists it.
 * `ReleaseItems` cuts short the flights still listed.
 */
#include "modes/Vacuum.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "modes/GamePlaySalvage.h"
#include "modes/ItemSalvage.h"
#include "modes/MinerSoundController.h"

namespace Drovik {

void Vacuum::OnMove() {
    SetActive(vacuumEffect.get(), true);
    if (AudioController) Play(AudioController->vaccumAdudio.get());
    MoveOut();
}

void Vacuum::OnCollect(ItemSalvage* caught) {
    SalvageTool::OnCollect(caught);
    if (!caught) return;
    const engine::Ref<ItemSalvage> ref(caught);
    // A repeated contact must not start a second flight for the same item.
    if (std::find(items.begin(), items.end(), ref) != items.end()) return;
    items.push_back(ref);
    if (Drovik::GamePlaySalvage* group = GamePlaySalvage()) group->RemoveItemSalvage(caught);
    world().tweens().Move(caught->node(), startPos, FLIGHT_SECONDS).SetTarget(caught->node()).OnComplete([this, ref] {
        // The item may be destroyed in mid-flight, so the reference is tested first.
        if (ref) ref->node()->SetActive(false);
        items.erase(std::remove(items.begin(), items.end(), ref), items.end());
    });
}

void Vacuum::ResetState() {
    SalvageTool::ResetState();
    SetActive(vacuumEffect.get(), false);
}

void Vacuum::ReleaseItems() {
    // Everything here was delivered at contact: only the flights end.
    const auto flying = std::move(items);
    items.clear();
    for (const auto& item : flying) {
        if (!item) continue;
        // Finds the flight by the target set in `OnCollect`; killing it stops the tween from
        // moving a hidden item.
        world().tweens().KillTarget(item->node());
        item->node()->SetActive(false);
    }
    SetActive(vacuumEffect.get(), false);
}

}  // namespace Drovik

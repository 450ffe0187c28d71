/*
 * Carries one item from the catch to delivery or release. OnCollect attaches it and turns the hook
 * round, ResetState removes it from the group, and ReleaseItems hands it back; both exits clear
 * `item` before calling out.
 */
#include "modes/Hook.h"

#include "engine/Node.h"
#include "modes/GamePlaySalvage.h"
#include "modes/ItemSalvage.h"
#include "modes/MinerSoundController.h"

namespace Drovik {

void Hook::OnMove() {
    if (AudioController) Play(AudioController->hookDownAdudio.get());
    MoveOut();
}

void Hook::OnCollect(ItemSalvage* caught) {
    SalvageTool::OnCollect(caught);
    if (AudioController) Play(AudioController->hookConnectAdudio.get());
    if (caught) {
        item = caught;
        // Parented first so it travels with the hook, then placed on it.
        caught->transform().SetParent(node());
        caught->transform().SetPosition(transform().position());
    }
    // Outside the null check, so a collect without an item also returns.
    Return();
}

void Hook::OnReturn() {
    if (AudioController) Play(AudioController->hookUpAdudio.get());
    DragBack();
}

void Hook::ResetState() {
    SalvageTool::ResetState();
    ItemSalvage* held = item.get();
    item = nullptr;
    if (!held) return;
    if (Drovik::GamePlaySalvage* group = GamePlaySalvage()) group->RemoveItemSalvage(held);
    held->node()->SetActive(false);
}

void Hook::ReleaseItems() {
    ItemSalvage* held = item.get();
    item = nullptr;
    if (Drovik::GamePlaySalvage* group = GamePlaySalvage(); group && held) group->ReleaseItem(held);
}

}  // namespace Drovik

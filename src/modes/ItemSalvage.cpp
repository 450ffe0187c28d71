/*
 * Prepares a pooled item from its table row and keeps it bobbing. LoadData fixes the resting
 * position and the tween identifier before Idle uses both; KillAllTween later finds the bob by
 * that identifier, so items sharing one would stop each other.
 */
#include "modes/ItemSalvage.h"

#include <string>

#include "core/TemplateHelper.h"
#include "engine/Ease.h"
#include "engine/Log.h"
#include "engine/LoopType.h"
#include "engine/Random.h"
#include "engine/Sequence.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "modes/GamePlaySalvage.h"
#include "modes/SalvageConfig.h"

namespace Drovik {

std::shared_ptr<const SalvageConfig> ItemSalvage::config() {
    // The qualified call tells the inherited accessor from the class of the same name.
    const Drovik::GamePlaySalvage* group = _BaseBehaviour::GamePlaySalvage();
    return group ? group->salvageConfig : nullptr;
}

void ItemSalvage::LoadData() {
    const auto table = config();
    if (const SalvageItemData* row = table ? table->GetSalvageItemData(id) : nullptr) {
        data = *row;
        type = row->type;
        rewardType = row->rewardType;
        value = static_cast<float>(table->GetSalvageRewardAmount(id));
    } else {
        engine::Log::Warning("salvage item " + std::to_string(id) + " has no row; it pays nothing");
        // Clears the amount a reused object may still hold from its last set-up.
        value = 0;
    }
    isCatched = false;
    m_Pos = transform().position();
    // A pooled object is set up again on every level: the id is appended once.
    const std::string unique = "TWEEN_IDLE_ITEM_SALVAGE" + std::to_string(GetInstanceID());
    TWEEN_IDLE_ITEM_SALVAGE = unique;
    Idle();
}

void ItemSalvage::Idle() {
    // A repeated set-up would otherwise leave two bobs moving the same node.
    KillAllTween();
    // A draw of 1.2 gives a cycle of 2.4 s.
    const float d = world().random().Range(1.0f, 1.4f);
    engine::Node* self = node();
    engine::Sequence bob = world().tweens().CreateSequence();
    bob.Append(world().tweens().MoveY(self, m_Pos.y + BOB_HEIGHT, d));
    bob.Append(world().tweens().MoveY(self, m_Pos.y, d));
    bob.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart).SetId(TWEEN_IDLE_ITEM_SALVAGE).SetTarget(self);
}

void ItemSalvage::KillAllTween() { world().tweens().Kill(TWEEN_IDLE_ITEM_SALVAGE); }

void ItemSalvage::OnDestroyMe() {
    // The bob must end before the node goes back for reuse.
    KillAllTween();
    TemplateHelper::Destroy(node());
}

}  // namespace Drovik

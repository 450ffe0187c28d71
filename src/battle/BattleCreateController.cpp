/*
 * Turns a fighter record into a placed node by cloning the template, then adding the entity, the
 * record's fighter component and a collider to the clone in turn.
 */
#include "battle/BattleCreateController.h"

#include "battle/BattleComponents.h"
#include "battle/NonEntityController.h"
#include "core/TemplateHelper.h"
#include "engine/BoxCollider2D.h"
#include "engine/Node.h"

engine::Node* BattleCreateController::createFighter(const FighterInfo& info, engine::Vector3 position,
                                                    const std::string& tag) {
    engine::Node* clone = Drovik::TemplateHelper::Clone(prefab);
    if (!clone) return nullptr;
    clone->transform().SetPosition(position);
    clone->AddComponent<NonEntityController>();
    BattleComponents().Add(*clone, info.typeFighter);
    clone->SetName(info.nameFighter);
    clone->SetTag(tag);
    auto* box = clone->AddComponent<engine::BoxCollider2D>();
    // Added to the collider's own offset rather than replacing it: {0, 0} becomes {0, 0.5}.
    box->SetOffset(box->offset() + engine::Vector2{0, 0.5f});
    return clone;
}

/*
 * Creates the record's number of fighters at a child node on each start and removes them when it
 * is destroyed itself. SetInfo has to come first, as it makes the spawn point that ActiveEffect
 * requires. gameObjects collects the fighters of every start.
 */
#include "battle/SkillSummon.h"

#include "battle/CreateController.h"
#include "battle/Creater.h"
#include "battle/NonEntityController.h"
#include "engine/Node.h"
#include "engine/World.h"

void SkillSummon::SetInfo(const std::any& data) {
    BaseEffectActive::SetInfo(data);
    if (!info) return;
    if (!tran_Pos.alive()) tran_Pos = node()->AddChild("SummonPoint");
    tran_Pos->transform().SetLocalPosition(info->tran_Pos);
}

void SkillSummon::ActiveEffect() {
    if (!info || !tran_Pos.alive()) return;
    CreateController* creator = Creater::Instance();
    if (!creator) return;
    for (int32_t i = 0; i < info->numElement; ++i) {
        engine::Node* fighter = creator->createFighter(info->fighterInfo, tran_Pos->transform().position(), info->tag);
        if (!fighter) continue;
        if (auto* entity = fighter->GetComponent<NonEntityController>()) entity->SetLevel(info->level);
        gameObjects.emplace_back(fighter);
    }
}

void SkillSummon::OnDestroy() {
    // Fighters that are already gone resolve to null and are skipped.
    for (const auto& summoned : gameObjects)
        if (engine::Node* live = summoned.get()) world().Destroy(live);
    gameObjects.clear();
}

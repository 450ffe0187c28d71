/*
 * Spawns a boss's escort from the current wave's enemy id. Each ship is cloned beside the boss,
 * moved to its escort point, given its id, type and sprite, and initialised. Only then is it
 * entered in the wave's enemy list and in the fleet's own list.
 */
#include "modes/BossFleetController.h"

#include "battle/EntityController.h"
#include "core/TemplateHelper.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SpriteCatalog.h"
#include "engine/World.h"
#include "modes/EnemyConfig.h"
#include "modes/WaveController.h"
#include "state/GameConfig.h"
#include "state/PrefabConfig.h"

namespace Drovik {

void BossFleetController::SetData(int32_t count) {
    // Drops the references only: earlier escort ships are neither destroyed nor taken out of the
    // wave's list. It happens even when the checks below return early.
    listFleet.clear();
    Drovik::WaveController* waves = Wave();
    auto config = Config();
    if (!waves || !waves->waveData || !config->prefabConfig || !config->dataConfig ||
        !config->dataConfig->enemyConfig)
        return;
    // With 3 points and a count of 5, ships 0 to 2 are spawned.
    if (count > static_cast<int32_t>(listTrans.size())) {
        engine::Log::Warning("BossFleetController: more escort ships than escort points; the rest stay out");
        count = static_cast<int32_t>(listTrans.size());
    }
    const int32_t enemyId = waves->waveData->enemyId;
    const EnemyShip* row = config->dataConfig->enemyConfig->GetEnemyData(enemyId);
    engine::Node* parent = node()->parent();
    for (int32_t i = 0; i < count; ++i) {
        engine::Node* point = listTrans[static_cast<size_t>(i)].get();
        engine::Node* instance = TemplateHelper::Clone(config->prefabConfig->rangeEnemyPrefab, parent);
        if (!instance) continue;
        // An escort point that is gone leaves its ship where the clone was made.
        if (point) instance->transform().SetPosition(point->transform().position());
        auto* entity = instance->GetComponent<EntityController>();
        if (!entity) continue;
        entity->id = enemyId;
        entity->typeShip = TypeShip::Enemy;
        // Without an enemy row or a sprite name the ship keeps the template's own sprite.
        if (row && !row->shipImg.empty())
            if (engine::SpriteRenderer* sprite = entity->mainSprite.get())
                sprite->sprite = world().Local<engine::SpriteCatalog>().Find(row->shipImg);
        entity->InitStats();
        waves->enemies.emplace_back(entity);
        listFleet.emplace_back(entity);
    }
}

}  // namespace Drovik

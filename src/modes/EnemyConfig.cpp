/*
 * Finds enemy and boss rows by id with one linear search; the two lists are separate, so an enemy
 * and a boss may share an id.
 */
#include "modes/EnemyConfig.h"

namespace Drovik {

namespace {

// The result points into the vector, so it holds only as long as that list is not changed.
const EnemyShip* FindId(const std::vector<EnemyShip>& rows, int32_t id) {
    for (const EnemyShip& row : rows)
        if (row.id == id) return &row;
    return nullptr;
}

}  // namespace

const EnemyShip* EnemyConfig::GetEnemyData(int32_t id) const { return FindId(enemies, id); }

const EnemyShip* EnemyConfig::GetBossData(int32_t id) const { return FindId(bosses, id); }

}  // namespace Drovik

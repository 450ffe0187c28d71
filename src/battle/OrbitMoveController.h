#pragma once
#include <vector>

#include "battle/EnemyController.h"
#include "engine/Vector3.h"

/// An enemy that, whenever it has something to fight, drifts slowly toward a point just
/// right of the screen, 3 units below its top.
class OrbitMoveController : public Drovik::EnemyController {
public:
    bool isRotating = false;
    std::vector<engine::Vector3> path;
    int32_t index = 0;
    engine::Vector3 targetVect;

    void GetTarget(const std::vector<EntityController*>& entities) override;

protected:
    void OnEnable() override;
};

#pragma once
#include "engine/Vector3.h"
#include "modes/ItemSalvage.h"

namespace Drovik {

/// A salvage item that swims from side to side across the field, starting leftward, until a
/// tool catches it. It does not bob.
class FishSalvage : public ItemSalvage {
public:
    float speed = 0;
    /// How far past the field's edge it turns.
    float offset = 2;
    /// Its heading about the vertical axis: 180 swimming right, 0 swimming left.
    float rotateDegree = 0;
    engine::Vector3 m_currPos;
    engine::Vector3 m_targetPos;

    void Idle() override {}
    void Start() override;
    void Update() override;

private:
    /// The salvage camera's field, or false when the group or its camera is missing.
    bool Field(float& left, float& right) const;
};

}  // namespace Drovik

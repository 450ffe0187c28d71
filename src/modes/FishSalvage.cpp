#include "modes/FishSalvage.h"

#include "core/Extension.h"
#include "engine/Bounds.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "modes/GamePlaySalvage.h"

namespace Drovik {

bool FishSalvage::Field(float& left, float& right) const {
    const Drovik::GamePlaySalvage* group = GamePlaySalvage();
    if (!group || !group->mainCamera) return false;
    const engine::Bounds field = Extension::OrthographicBounds(group->mainCamera.get());
    left = field.min().x - offset;
    right = field.max().x + offset;
    return true;
}

void FishSalvage::Start() {
    m_currPos = transform().position();
    m_targetPos = m_currPos;
    float left = 0, right = 0;
    if (Field(left, right)) m_targetPos.x = left;
}

void FishSalvage::Update() {
    if (isCatched) return;
    float left = 0, right = 0;
    if (!Field(left, right)) return;
    const engine::Vector3 at = transform().position();
    // Both turns aim at the starting height, so a fish never drifts up or down. A fish that lands
    // exactly on its target turns too; otherwise it would rest there, off screen, for good.
    if (at.x >= right) {
        rotateDegree = 0;
        m_targetPos = {left, m_currPos.y, m_currPos.z};
    } else if (at.x <= left) {
        rotateDegree = 180;
        m_targetPos = {right, m_currPos.y, m_currPos.z};
    }
    const engine::Vector3 way = m_targetPos - at;
    if (way.magnitude() > 0) transform().SetPosition(at + way.normalized() * (speed * engine::Time::deltaTime()));
    transform().SetRotation(engine::Quaternion::Euler(0, rotateDegree, 0));
}

}  // namespace Drovik

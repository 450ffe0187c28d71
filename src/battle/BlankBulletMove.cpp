/*
 * Steers a pooled streak frame by frame: the first update picks the aim, each update moves the
 * streak and then turns it toward that aim, and the summed age ends its life.
 */
#include "battle/BlankBulletMove.h"

#include "core/TemplateHelper.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void BlankBulletMove::OnPoolReset() {
    m_started = false;
    m_age = 0;
    direction = {};
}

void BlankBulletMove::Update() {
    engine::Transform& self = transform();
    // Its first frame is its start, for every life a pooled streak has.
    if (!m_started) {
        m_started = true;
        const engine::Vector3 at = self.position();
        const auto x = static_cast<float>(engine::Random::Current().Range(-4, 4));
        // An offset from the start, not a point: from {1, 2, 0} with x drawn as -3 it is {-4, 8,
        // 0}, and it stays fixed while the streak moves.
        direction = {x - at.x, 10 - at.y, -at.z};
    }
    const float dt = engine::Time::deltaTime();
    self.SetPosition(self.position() + self.up() * (dt * SPEED));
    const engine::Quaternion goal = engine::Quaternion::LookRotation(engine::Vector3::forward(), direction);
    self.SetRotation(engine::Quaternion::Slerp(self.rotation(), goal, dt * TURN_RATE));
    m_age += dt;
    if (m_age >= LIFE_SECONDS) Drovik::TemplateHelper::Destroy(node());
}

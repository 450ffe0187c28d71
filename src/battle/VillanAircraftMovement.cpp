/*
 * Steers a drone by turning its up axis toward an aim point and moving along that axis. SetTarget
 * starts a chase; once the target leaves play, the same steering brings the drone home, where it
 * is hidden by a zero scale.
 */
#include "battle/VillanAircraftMovement.h"

#include "battle/ShootController.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"

void VillanAircraftMovement::Start() {
    m_defaultPos = transform().position();
    // The template's target marks home. It is moved aside so that Update does not take home for
    // something to chase.
    m_cacheTarget = target;
    target = engine::Ref<engine::Node>();
    returnTime = 1;
    m_defaultScale = transform().localScale();
}

engine::Node* VillanAircraftMovement::LiveTarget() {
    engine::Node* chased = target.get();
    if (chased && !chased->activeInHierarchy()) {
        target = engine::Ref<engine::Node>();
        chased = nullptr;
    }
    return chased;
}

engine::Vector3 VillanAircraftMovement::HomePoint() const {
    const engine::Node* home = m_cacheTarget.get();
    return home ? home->transform().position() : m_defaultPos;
}

void VillanAircraftMovement::Update() {
    engine::Node* chased = LiveTarget();
    if (ShootController* gun = shootController.get()) gun->SetEnabled(chased != nullptr);
    const engine::Vector3 home = HomePoint();
    const engine::Vector3 aim = chased ? chased->transform().position() : home;
    const float dt = engine::Time::deltaTime();
    // Grows only while nothing is chased: 0.25 s into the way home the Slerp factor is about 0.25,
    // and from 1 on the drone faces home directly.
    if (returnTime < 1 && !chased) returnTime += dt;
    engine::Transform& self = transform();
    if (!chased && engine::Vector3::Distance(self.position(), home) <= HOME_RADIUS) {
        self.SetLocalScale({0, 0, 0});
        return;
    }
    self.SetLocalScale(m_defaultScale);
    // The forward axis stays on world forward and the up axis points at the aim, which is why the
    // step below moves along up().
    const engine::Quaternion look = engine::Quaternion::LookRotation(engine::Vector3::forward(), aim - self.position());
    self.SetRotation(engine::Quaternion::Slerp(self.rotation(), look, chased ? dt * speed : returnTime));
    self.SetPosition(self.position() + self.up() * (dt * radius));
}

/*
 * Keeps the clock of a play. Play resets it, Update advances it, and both running out and Stop
 * lead to Ended, which applies the stop action. Deactivation bypasses Ended, so no stop action
 * follows.
 */
#include "engine/ParticleSystem.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

void ParticleSystem::Play(bool withChildren) {
    if (!node() || !node()->activeInHierarchy()) return;
    if (withChildren)
        for (ParticleSystem* p : node()->GetComponentsInChildren<ParticleSystem>())
            if (p != this) p->Play(false);
    if (m_playing) return;
    m_playing = true;
    m_time = 0;
    ++m_plays;
}

void ParticleSystem::Stop(bool withChildren) {
    if (withChildren && node())
        for (ParticleSystem* p : node()->GetComponentsInChildren<ParticleSystem>(true))
            if (p != this) p->Stop(false);
    if (!m_playing) return;
    Ended();
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    // Deactivating clears the effect; the next activation plays afresh when `playOnAwake`.
    m_playing = false;
    m_time = 0;
}

void ParticleSystem::Update() {
    if (!m_playing) return;
    float dt = (useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * simulationSpeed;
    m_time += dt;
    if (m_time < duration) return;
    // A zero duration ends even when looping, as fmod by zero gives NaN.
    if (loop && duration > 0) {
        // Carries the overshoot over: with duration 1, a time of 1.25 becomes 0.25.
        m_time = std::fmod(m_time, duration);
        return;
    }
    Ended();
}

void ParticleSystem::Ended() {
    // Cleared first, so a Stop reached from the stop action returns early.
    m_playing = false;
    switch (stopAction) {
        case StopAction::None: break;
        case StopAction::Disable: node()->SetActive(false); break;
        case StopAction::Destroy: world().Destroy(node()); break;
    }
}

}  // namespace engine

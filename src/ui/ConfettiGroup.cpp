/*
 * Plays the children's particle systems one after another, each at a random spot. The burst is a
 * routine that pauses between children, and `m_burst` holds it so that ShowConfetti can restart it
 * and StopConfetti can end it.
 */
#include "ui/ConfettiGroup.h"

#include <vector>

#include "core/Pool.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/RoutineScheduler.h"
#include "engine/WaitSeconds.h"
#include "engine/World.h"

namespace Drovik {

void ConfettiGroup::LocateGroup() { Pool::Set<ConfettiGroup>(this); }

void ConfettiGroup::ShowConfetti() {
    // An earlier burst ends first, or two would move and play the same children.
    engine::StopRoutine(m_burst);
    m_burst = engine::StartRoutine(this, Burst());
}

void ConfettiGroup::StopConfetti() {
    // The routine stops before the particles do; otherwise it would go on to start the next child.
    engine::StopRoutine(m_burst);
    for (const auto& child : node()->children())
        if (auto* particles = child->GetComponent<engine::ParticleSystem>()) particles->Stop();
}

engine::Routine ConfettiGroup::Burst() {
    std::vector<engine::Vector3> used;
    // A copy: a child may go while the burst waits.
    std::vector<engine::Ref<engine::Node>> children;
    for (const auto& child : node()->children()) children.emplace_back(child.get());
    for (const auto& ref : children) {
        engine::Node* child = ref.get();
        auto* particles = child ? child->GetComponent<engine::ParticleSystem>() : nullptr;
        if (!particles) continue;
        engine::Random& random = world().random();
        engine::Vector3 at;
        // Redraws until the spot is clear of the earlier ones. After DRAWS tries the last spot is
        // used even if it overlaps, so a crowded area cannot loop forever.
        for (int draw = 0; draw < DRAWS; ++draw) {
            at = {random.Range(areaX.x, areaX.y), random.Range(areaY.x, areaY.y), DEPTH};
            bool apart = true;
            for (const engine::Vector3& other : used) {
                const float dx = at.x - other.x, dy = at.y - other.y, dz = at.z - other.z;
                // Compares squares, which needs no root: with a radius of 2, offsets of 1 and 1
                // give 2 < 4, too close.
                if (dx * dx + dy * dy + dz * dz < radiusNoOverlap * radiusNoOverlap) apart = false;
            }
            if (apart) break;
        }
        child->transform().SetLocalPosition(at);
        particles->Play();
        used.push_back(at);
        // Children without particles were skipped above and cost no wait.
        co_await engine::WaitSeconds(STEP_SECONDS);
    }
}

}  // namespace Drovik

/*
 * Plays an object's death effect detached from it, and clones named effects from a key table. The
 * death effect is lent out: a callback run after play puts it back under its owner in its old
 * local pose, ready for the next death.
 */
#include "battle/VFXController.h"

#include "battle/ParticleRecycler.h"
#include "core/TemplateHelper.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"

void VFXController::PlayDeadEffect() {
    engine::ParticleSystem* effect = deadEffect.get();
    if (!effect) return;
    engine::Transform& effectTransform = effect->transform();
    engine::Node* owner = effect->node()->parent();
    // Read before the detach, because the callback needs the pose relative to the owner.
    const engine::Vector3 localPosition = effectTransform.localPosition();
    const engine::Quaternion localRotation = effectTransform.localRotation();
    if (owner) {
        effectTransform.SetParent(static_cast<engine::Transform*>(nullptr), true);
    } else {
        // Played before and not back yet: it plays again where this object dies.
        effectTransform.SetPosition(transform().position());
    }
    effect->Play();
    // An effect found without a parent has no home to record here, so no return is registered for
    // this play.
    if (!owner) return;
    // The owner may be destroyed while the effect plays, so the callback holds a Ref it can test.
    engine::Ref<engine::Node> home(owner);
    ParticleRecycler::RecycleAfterPlay(effect, [home, localPosition, localRotation](engine::ParticleSystem* played) {
        if (engine::Node* back = home.get()) {
            played->transform().SetParent(back, false);
            played->transform().SetLocalPosition(localPosition);
            played->transform().SetLocalRotation(localRotation);
        } else if (engine::World* world = engine::World::Current()) {
            world->Destroy(played->node());
        }
    });
}

engine::Node* VFXController::PlayEffect(const std::string& key, engine::Vector3 position) {
    auto it = dicVFX.find(key);
    if (it == dicVFX.end()) {
        engine::Log::Info("Key " + key + " khong ton tai");
        return nullptr;
    }
    vfxSource = it->second;
    engine::Node* clone = Drovik::TemplateHelper::CloneTransform(vfxSource);
    if (clone) clone->transform().SetPosition(position + engine::Vector3::forward() * 3.0f);
    return clone;
}

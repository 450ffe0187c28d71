/*
 * Waits out an effect's play time with a delayed call, then checks each frame until it has stopped
 * and passes it to the callback.
 */
#include "battle/ParticleRecycler.h"

#include <memory>

#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace {

void WaitThenRecycle(engine::Ref<engine::ParticleSystem> effect, float wait,
                     std::shared_ptr<std::function<void(engine::ParticleSystem*)>> recycle) {
    engine::World* world = engine::World::Current();
    if (!world) return;
    world->tweens().DelayedCall(wait, [effect, recycle] {
        // The reference is resolved only when the call fires, since the effect may be destroyed
        // during the wait.
        engine::ParticleSystem* live = effect.get();
        if (!live) return;
        // A looping or replayed effect is looked at again a frame later.
        if (live->isPlaying()) WaitThenRecycle(effect, 0, recycle);
        else (*recycle)(live);
    });
}

}  // namespace

void ParticleRecycler::RecycleAfterPlay(engine::ParticleSystem* effect,
                                        std::function<void(engine::ParticleSystem*)> recycle) {
    if (!effect || !recycle) return;
    // Speed 2 turns a 3 s duration into a 1.5 s wait; zero or a negative speed counts as 1.
    const float speed = effect->simulationSpeed > 0 ? effect->simulationSpeed : 1.0f;
    WaitThenRecycle(engine::Ref<engine::ParticleSystem>(effect), effect->duration / speed,
                    std::make_shared<std::function<void(engine::ParticleSystem*)>>(std::move(recycle)));
}

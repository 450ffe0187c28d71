#pragma once
#include <functional>

#include "engine/ParticleSystem.h"

/// Hands a one-shot particle effect back once it has played: `recycle` runs on the first frame
/// after the play's duration at which it no longer plays (game time, so a paused game keeps
/// it). An effect destroyed meanwhile is left alone.
class ParticleRecycler {
public:
    static void RecycleAfterPlay(engine::ParticleSystem* effect, std::function<void(engine::ParticleSystem*)> recycle);
};

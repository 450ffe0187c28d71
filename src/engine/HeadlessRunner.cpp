/*
 * Steps a world in fixed-length frames, testing every stop condition before each step, so a run
 * may return 0 frames.
 */
#include "engine/HeadlessRunner.h"

#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

long HeadlessRunner::Run(World& world, double gameSeconds, const std::function<bool()>& stop) {
    world.MakeCurrent();
    const double start = world.time().time();
    const double startReal = world.clock().RealSeconds();
    const double realCap = gameSeconds * 20.0 + 60.0;
    long frames = 0;
    while (!world.quitting()) {
        // The tiny tolerance absorbs rounding in summed frame times, which could otherwise cost an
        // extra frame.
        if (Time::time() - start >= gameSeconds - 1e-9) break;
        if (world.clock().RealSeconds() - startReal >= realCap) break;
        if (stop && stop()) break;
        world.Step(FRAME_SECONDS);
        ++frames;
    }
    return frames;
}

}  // namespace engine

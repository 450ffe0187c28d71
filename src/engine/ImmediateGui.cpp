/*
 * Keeps one signal of GUI passes per world, inside that world's local storage.
 */
#include "engine/ImmediateGui.h"

#include "engine/World.h"

namespace engine {
namespace {
struct GuiPasses {
    Signal<ImmediateGui&> passes;
};
}  // namespace

Signal<ImmediateGui&>& ImmediateGui::Passes(World& world) { return world.Local<GuiPasses>().passes; }

}  // namespace engine

/*
 * Hands the component's own node to its world for destruction.
 */
#include "core/OnDestroyMe.h"

#include "engine/World.h"

namespace Drovik {

void OnDestroyMe::DestroyMe() { world().Destroy(node()); }

}  // namespace Drovik

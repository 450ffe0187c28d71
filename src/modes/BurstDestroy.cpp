/*
 * Counts down each frame and destroys its own node; a time left at 0 does so on the first update.
 */
#include "modes/BurstDestroy.h"

#include "core/TemplateHelper.h"
#include "engine/Time.h"

namespace Drovik {

void BurstDestroy::Update() {
    time -= engine::Time::deltaTime();
    if (time <= 0) TemplateHelper::Destroy(node());
}

}  // namespace Drovik

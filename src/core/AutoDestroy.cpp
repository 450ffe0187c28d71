#include "core/AutoDestroy.h"

#include "core/TemplateHelper.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "engine/Time.h"

namespace Drovik {

void AutoDestroy::Update() {
    if (!autoDestroy.alive()) autoDestroy = GetComponent<IAutoDestroy>();
    IAutoDestroy* reporter = autoDestroy.get();
    if (!reporter || !reporter->IsAutoDestroy()) return;
    if (timeCount > reporter->TimeCountDestroy()) {
        // A template's root goes itself even when it was spawned under a container: recycling
        // the container would take every sibling with it.
        engine::Node* self = node();
        engine::Node* target = (self->parent() && !engine::Templates::IsInstance(self)) ? self->parent() : self;
        TemplateHelper::Destroy(target);
        return;
    }
    timeCount += engine::Time::deltaTime();
}

}  // namespace Drovik

/*
 * Switches scene objects on and off by passing the flag to a node, doing nothing where the node or
 * component is missing.
 */
#include "core/_BaseBehaviour.h"

#include "engine/Node.h"

namespace Drovik {

void _BaseBehaviour::SetActive(bool isActive) {
    if (node()) node()->SetActive(isActive);
}

void _BaseBehaviour::SetActive(engine::Node* target, bool isActive) {
    if (target) target->SetActive(isActive);
}

void _BaseBehaviour::SetActive(engine::Component* target, bool isActive) {
    if (target && target->node()) target->node()->SetActive(isActive);
}

}  // namespace Drovik

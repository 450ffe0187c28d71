#include "core/_BaseBehaviour.h"

#include "core/Controllers.h"
#include "core/Pool.h"
#include "modes/Game.h"
#include "services/ServicesController.h"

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

ServicesController* _BaseBehaviour::Services() { return Controllers::Get<ServicesController>(); }

std::shared_ptr<Drovik::Game> _BaseBehaviour::Game() { return Pool::Get<Drovik::Game>(); }

}  // namespace Drovik

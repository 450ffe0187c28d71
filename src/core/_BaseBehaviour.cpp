#include "core/_BaseBehaviour.h"

#include "core/Controllers.h"
#include "core/Pool.h"
#include "modes/Game.h"
#include "services/ServicesController.h"
#include "state/GameConfig.h"
#include "state/PlayerSecret.h"
#include "tools/TutorialController.h"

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

TutorialController* _BaseBehaviour::TutorialController() { return Controllers::Get<Drovik::TutorialController>(); }

std::shared_ptr<Drovik::Game> _BaseBehaviour::Game() { return Pool::Get<Drovik::Game>(); }

std::shared_ptr<PlayerSecret> _BaseBehaviour::PlayerData() { return Pool::Get<PlayerSecret>(); }

std::shared_ptr<GameConfig> _BaseBehaviour::Config() { return Pool::Get<GameConfig>(); }

}  // namespace Drovik

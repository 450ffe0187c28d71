#include "features/traits/TraitController.h"

#include "core/Controllers.h"
#include "core/EventName.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "features/FeatureRecord.h"

namespace Drovik {

void TraitController::LocateController() { Controllers::Add<TraitController>(this); }

bool TraitController::IsActive() const { return node() && node()->activeSelf(); }

void TraitController::OnEventRaise(std::string_view gameEvent, EventParam) {
    if (gameEvent == EventName::NONE) engine::Log::Info("event none");
}

void TraitController::BehaviourAwake() { traitSaveData = FeatureRecord::Load<TraitSaveData>(TRAIT_SAVE_DATA); }

}  // namespace Drovik

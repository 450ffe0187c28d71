#include "features/traits/TraitController.h"

#include "features/FeatureRecord.h"

namespace Drovik {

void TraitController::BehaviourAwake() { traitSaveData = FeatureRecord::Load<TraitSaveData>(TRAIT_SAVE_DATA); }

}  // namespace Drovik

/*
 * Searches a target for each single-target taker on the object and hands it over. Start collects
 * the takers and the fighter once, so a taker added later is not served until Start runs again.
 */
#include "battle/AutoTargetController.h"

#include "battle/EntityController.h"
#include "battle/IFighter.h"
#include "battle/IGetTargetAuto.h"
#include "engine/Node.h"

void AutoTargetController::Start() {
    getTargetAutos.clear();
    for (IGetTargetAuto* taker : node()->GetComponents<IGetTargetAuto>()) getTargetAutos.emplace_back(taker);
    fighter = node()->GetComponent<IFighter>();
}

void AutoTargetController::Update() {
    IFighter* self = fighter.get();
    if (!self) return;
    for (const auto& ref : getTargetAutos) {
        IGetTargetAuto* taker = ref.get();
        if (!taker) continue;
        // The search runs per taker because the taker is part of the query. When nothing is found
        // the taker is not called, so it gets no notice that its target is gone.
        if (EntityController* target = EntityController::getTarget(self, taker)) taker->GetTarget(target);
    }
}

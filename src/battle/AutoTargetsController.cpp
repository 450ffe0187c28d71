/*
 * Searches a list of targets for each multi-target taker and hands it over. Start gathers the
 * takers and the fighter, and Update runs one search per taker through a single reused buffer.
 */
#include "battle/AutoTargetsController.h"

#include <string>

#include "battle/EntityController.h"
#include "battle/IFighter.h"
#include "battle/IGetTargetsAuto.h"
#include "engine/Log.h"
#include "engine/Node.h"

void AutoTargetsController::Start() {
    // Cleared first, so a repeated Start does not list a taker twice.
    getTargetsAutos.clear();
    for (IGetTargetsAuto* taker : node()->GetComponentsInChildren<IGetTargetsAuto>()) getTargetsAutos.emplace_back(taker);
    fighter = node()->GetComponent<IFighter>();
}

void AutoTargetsController::Update() {
    IFighter* self = fighter.get();
    if (!self) return;
    for (const auto& ref : getTargetsAutos) {
        IGetTargetsAuto* taker = ref.get();
        if (!taker) continue;
        // Moved out while in use: a search nested in a taker's hook cannot clobber it.
        std::vector<EntityController*> targets = std::move(m_found);
        // A taker is not called with an empty list from here.
        if (EntityController::getTargets(self, taker, targets) && !targets.empty()) taker->GetTarget(targets);
        // Handing the buffer back keeps its capacity for the next search. The next taker's search
        // reuses it, so a taker must copy any entries it wants to keep.
        m_found = std::move(targets);
    }
}

void AutoTargetsController::test() { engine::Log::Error(std::to_string(getTargetsAutos.size())); }

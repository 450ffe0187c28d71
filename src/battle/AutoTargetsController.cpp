#include "battle/AutoTargetsController.h"

#include <string>

#include "battle/EntityController.h"
#include "battle/IFighter.h"
#include "battle/IGetTargetsAuto.h"
#include "engine/Log.h"
#include "engine/Node.h"

void AutoTargetsController::Start() {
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
        auto targets = EntityController::getTargets(self, taker);
        if (targets && !targets->empty()) taker->GetTarget(*targets);
    }
}

void AutoTargetsController::test() { engine::Log::Error(std::to_string(getTargetsAutos.size())); }
